#pragma once

#include <QFile>
#include <QString>

// Opens a file for reading only when it is a regular file, links followed,
// and never waits: a FIFO, a device or a socket, or a link to one, is
// refused at once.
bool openRegularFile(const QString& path, QFile* file);
