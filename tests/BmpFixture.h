#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// BMP files written byte by byte (BITMAPFILEHEADER, BITMAPINFOHEADER,
// uncompressed), in the depths and row orders that Qt's own writer does not
// make.
namespace BmpFixture {

// A small picture, 7x4, that no vertical flip leaves the same, with at most
// two colours for 1 bit, else at most six.
QImage pattern(int bitsPerPixel);
// The file's bytes; 1, 4 and 8 bits carry a palette of the picture's
// colours. A negative height in the header marks the rows top-down.
QByteArray encode(const QImage& image, int bitsPerPixel, bool topDown);
bool write(const QString& path, const QByteArray& bytes);

} // namespace BmpFixture
