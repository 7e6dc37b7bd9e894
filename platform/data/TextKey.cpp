/*
 * Builds name keys: the folded text stripped of combining marks, then U+0001, then the whole
 * folded text as a tie-break.
 */
#include "TextKey.h"

namespace TextKey {

QString folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

QString make(const QString& text)
{
    const QString fold = folded(text);
    const QString decomposed = fold.normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size() + fold.size() + 1);
    for (const QChar c : decomposed) {
        // Skipping U+0000 and U+0001 leaves the separator as the key's only U+0001.
        if (c.isMark() || c.unicode() <= 1)
            continue;
        key += c;
    }
    key += QChar(1);
    key += fold;
    return key;
}

} // namespace TextKey
