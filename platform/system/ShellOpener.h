#pragma once

#include <QObject>
#include <QString>

// Opens a file the way the desktop would: a program (an executable file
// that the desktop's MIME database finds to hold machine code or a script,
// and that is not a text named like a document) is started, any other file
// goes to the desktop's default application (xdg-open). The given folder
// becomes the working folder. Nothing passes through a shell command line.
class ShellOpener : public QObject
{
    Q_OBJECT

public:
    static ShellOpener& instance();

    // True when something was started.
    bool open(const QString& file, const QString& workingFolder);

signals:
    // Every request, before it is carried out, so a test can watch.
    void asked(const QString& file, const QString& workingFolder);

private:
    explicit ShellOpener(QObject* parent = nullptr);
};
