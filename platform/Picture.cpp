#include "Picture.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <cstdlib>

namespace {
// Pixels a picture may have: far beyond any screenshot, well within memory.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
constexpr int AllocationLimitMB = 512;

// Qt's BMP reader stops quietly at the end of a file cut short and keeps
// the rows it has read: the file must hold every byte its header promises.
bool bitmapComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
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
    if (in.status() != QDataStream::Ok)
        return false;
    qint64 needed = offset;
    if (compression == 0 || compression == 3 || compression == 6) // rows as they are
        needed += (qint64(width) * bits + 31) / 32 * 4 * std::abs(qint64(height));
    else if (compression == 1 || compression == 2) // run-length coded
        needed += imageSize;
    return file.size() >= needed;
}

} // namespace

bool LoadPicture(const QString& path, QPixmap* picture)
{
    QImageReader reader(path);
    reader.setAllocationLimit(AllocationLimitMB);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
        return false;
    if (reader.format() == "bmp" && !bitmapComplete(path))
        return false;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    *picture = QPixmap::fromImage(image);
    return !picture->isNull();
}
