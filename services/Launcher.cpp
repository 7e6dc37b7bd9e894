/*
 * Opens a file through ShellOpener, handing it the path's text up to and including its last slash
 * as the folder.
 */
#include "Launcher.h"

#include "ShellOpener.h"

void AbreFicheiro(const QString& path)
{
    const QString folder = ExtraiPasta(path);
    ShellOpener::instance().open(path, folder);
}

QString ExtraiPasta(const QString& path)
{
    for (qsizetype i = path.size(); i >= 1; --i) {
        if (path.at(i - 1) == QLatin1Char('/'))
            return path.left(i);
    }
    return {};
}
