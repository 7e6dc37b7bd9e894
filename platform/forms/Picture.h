#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The most memory that decoding one picture may take, in megabytes: room
// for the largest picture accepted (64 megapixels) at up to 8 bytes a pixel.
constexpr int DecodingLimitMB = 512;

// Makes DecodingLimitMB the image reader's limit. The limit is process-wide:
// main() sets it before any picture is read, so that a picture accepted when
// it was picked decodes again in a later run.
void setDecodingLimit();

// Loads a picture file. False, with `picture` untouched, when the file is
// missing, is not a regular file, is no picture the loader knows, is cut
// short, or would take more memory to decode than a site picture ever
// should.
bool LoadPicture(const QString& path, QPixmap* picture);

// Decodes a picture kept in a record. Whatever LoadPicture accepted decodes
// here too, in any process that set the decoding limit at its start. False,
// with `picture` untouched, otherwise.
bool decodePicture(const QByteArray& bytes, QPixmap* picture);
