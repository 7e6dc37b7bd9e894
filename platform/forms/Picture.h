#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// Loads a picture file. False, with `picture` untouched, when the file is
// missing, is not a regular file, is no picture the loader knows, is cut
// short, or would take more memory to decode than a site picture ever
// should.
bool LoadPicture(const QString& path, QPixmap* picture);

// Decodes a picture kept in a record. Whatever LoadPicture accepted decodes
// here too, in any process: both use the one decoding limit that holds from
// the start of the program. False, with `picture` untouched, otherwise.
bool decodePicture(const QByteArray& bytes, QPixmap* picture);
