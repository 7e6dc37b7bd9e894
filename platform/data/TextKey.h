#pragma once

#include <QString>

// The key by which names compare and sort, kept beside a text column as
// "<column>_key". Two texts have the same key when they are equal without
// regard to letter case as Unicode's simple case folding has it, one
// letter for one ("Σ", "σ" and "ς" are one letter; "ß" and "SS" stay
// distinct); accents stay distinct. Keys sort as their UTF-8 bytes do (SQLite's BINARY): first by
// the letters without their accents, so "Árvore" sits between "Arvore" and
// "Asa", then by the folded text itself, a fixed tie-break.
//
// The key is the base letters, U+0001, and the folded text. The base holds
// no U+0000 or U+0001, so the folded text can be read back from the key and
// a unique index over keys is a unique index over folded names.
namespace TextKey {

QString make(const QString& text);
// The text as the key compares it: folded, in composed form.
QString folded(const QString& text);

} // namespace TextKey
