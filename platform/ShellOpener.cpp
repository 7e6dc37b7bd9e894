/*
 * Opens a file through one shared QObject, first emitting asked with the request before any check.
 * A missing path fails. An executable file is started directly, and anything else goes to
 * xdg-open. Both run detached, in the given folder or else the current one.
 */
#include "ShellOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

ShellOpener::ShellOpener(QObject* parent)
    : QObject(parent)
{
}

ShellOpener& ShellOpener::instance()
{
    static ShellOpener opener;
    return opener;
}

bool ShellOpener::open(const QString& file, const QString& workingFolder)
{
    emit asked(file, workingFolder);

    // A doubled separator counts as one.
    const QFileInfo info(QDir::cleanPath(file));
    if (!info.exists())
        return false;
    const QString folder = workingFolder.isEmpty() ? QDir::currentPath()
                                                   : QDir::cleanPath(workingFolder);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {}, folder);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {info.absoluteFilePath()}, folder);
}
