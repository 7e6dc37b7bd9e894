#include "ShellOpener.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace {

// What the desktop's MIME database says a file holds.
enum class Kind {
    Program,  // machine code, or a script of an interpreter the database knows
    Document, // anything else, or a text named like a document
    Text,     // a text the database does not know: the system may still run it
};

bool isProgramType(const QMimeType& type)
{
    return type.inherits(QStringLiteral("application/x-executable"))
        || type.inherits(QStringLiteral("application/x-sharedlib"))
        || type.inherits(QStringLiteral("application/x-pie-executable"));
}

// A text document ("#!" may begin any text) is known by its name: a page,
// a text, a style sheet. Names of scripts (.sh, .py) and of other systems'
// programs (.exe) are not documents' names.
bool namedLikeDocument(const QMimeDatabase& mime, const QFileInfo& info)
{
    const QMimeType byName = mime.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return byName.inherits(QStringLiteral("text/plain")) && !isProgramType(byName);
}

// The execute bit alone says little: files copied from FAT or NTFS media or
// unpacked from archives often carry it. What the file holds decides, read
// from the file itself, as the desktop reads it.
Kind kindOf(const QFileInfo& info)
{
    if (!info.isExecutable())
        return Kind::Document;
    QFile file;
    if (!openRegularFile(info.absoluteFilePath(), &file))
        return Kind::Document;
    const QMimeDatabase mime;
    const QMimeType content = mime.mimeTypeForData(&file);
    if (!content.inherits(QStringLiteral("text/plain")))
        return isProgramType(content) ? Kind::Program : Kind::Document;
    if (namedLikeDocument(mime, info))
        return Kind::Document;
    return isProgramType(content) ? Kind::Program : Kind::Text;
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
    switch (kindOf(info)) {
    case Kind::Program:
        return QProcess::startDetached(info.absoluteFilePath(), {}, folder);
    case Kind::Text:
        // Started when it can be, an unknown script runs; a text that the
        // system cannot run is opened as the document it is.
        if (QProcess::startDetached(info.absoluteFilePath(), {}, folder))
            return true;
        break;
    case Kind::Document:
        break;
    }
    return QProcess::startDetached(QStringLiteral("xdg-open"), {info.absoluteFilePath()}, folder);
}
