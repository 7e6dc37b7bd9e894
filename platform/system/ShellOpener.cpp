#include "ShellOpener.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// A script named like one of these is a document that happens to start
// with "#!", not a program.
const QStringList DocumentSuffixes = {
    QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("xhtml"), QStringLiteral("shtml"),
    QStringLiteral("xml"), QStringLiteral("svg"), QStringLiteral("txt"), QStringLiteral("text"),
    QStringLiteral("md"), QStringLiteral("csv"), QStringLiteral("rtf"), QStringLiteral("pdf"),
    QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("url"),
};

// The execute bit alone says little: files copied from FAT or NTFS media or
// unpacked from archives often carry it. A program is an executable regular
// file that holds machine code (ELF) or a script with "#!" whose name is
// not a document's.
bool isProgram(const QFileInfo& info)
{
    if (!info.isExecutable())
        return false;
    QFile file;
    if (!openRegularFile(info.absoluteFilePath(), &file))
        return false;
    const QByteArray head = file.read(4);
    if (head == QByteArray("\x7f" "ELF", 4))
        return true;
    return head.startsWith("#!") && !DocumentSuffixes.contains(info.suffix().toLower());
}

} // namespace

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
    if (isProgram(info))
        return QProcess::startDetached(info.absoluteFilePath(), {}, folder);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {info.absoluteFilePath()}, folder);
}
