#include "Picture.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <cstdlib>

namespace {
// Pixels a picture may have: far beyond any screenshot, well within memory.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
static_assert(MaxPixels * 8 <= qint64(DecodingLimitMB) * 1024 * 1024);

// Qt's BMP reader stops quietly at the end of a file cut short and keeps
// the rows it has read: the file must hold every byte its header promises.
// The device is left where the reader had it.
bool bitmapComplete(QIODevice* device)
{
    const qint64 position = device->pos();
    if (!device->seek(0))
        return false;
    QDataStream in(device);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 magic, reserved1, reserved2, planes, bits;
    quint32 fileSize, offset, headerSize, compression = 0, imageSize = 0;
    qint32 width, height;
    in >> magic >> fileSize >> reserved1 >> reserved2 >> offset >> headerSize;
    if (headerSize == 12) { // the old OS/2 header
        quint16 w, h;
        in >> w >> h >> planes >> bits;
        width = w;
        height = h;
    } else {
        in >> width >> height >> planes >> bits >> compression >> imageSize;
    }
    const bool read = in.status() == QDataStream::Ok;
    if (!device->seek(position) || !read)
        return false;
    qint64 needed = offset;
    if (compression == 0 || compression == 3 || compression == 6) // rows as they are
        needed += (qint64(width) * bits + 31) / 32 * 4 * std::abs(qint64(height));
    else if (compression == 1 || compression == 2) // run-length coded
        needed += imageSize;
    return device->size() >= needed;
}

bool decode(QIODevice* device, QPixmap* picture)
{
    QImageReader reader(device);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
        return false;
    if (reader.format() == "bmp" && !bitmapComplete(device))
        return false;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    const QPixmap decoded = QPixmap::fromImage(image);
    if (decoded.isNull())
        return false;
    *picture = decoded;
    return true;
}

} // namespace

void setDecodingLimit()
{
    QImageReader::setAllocationLimit(DecodingLimitMB);
}

bool LoadPicture(const QString& path, QPixmap* picture)
{
    QFile file;
    return openRegularFile(path, &file) && decode(&file, picture);
}

bool decodePicture(const QByteArray& bytes, QPixmap* picture)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && decode(&buffer, picture);
}
