#include "Picture.h"

#include <QImageReader>

namespace {
// Pixels a picture may have: far beyond any screenshot, well within memory.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
constexpr int AllocationLimitMB = 512;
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
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    *picture = QPixmap::fromImage(image);
    return !picture->isNull();
}
