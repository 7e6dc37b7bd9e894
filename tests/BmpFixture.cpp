/*
 * Builds small test pictures and writes them as uncompressed BMP files by hand, so each header
 * field is fixed by the suite. pattern() makes a 7×4 picture whose number of distinct colours fits
 * the depth asked for. encode() turns a picture into BMP bytes: a palette and packed indices for
 * depths up to 8, otherwise blue-green-red bytes per pixel. write() saves those bytes to disk.
 */
#include "BmpFixture.h"

#include <QDataStream>
#include <QFile>
#include <QList>

namespace BmpFixture {

// One bit gets two colours split along the diagonal; up to 8 bits gets the six colours cycling;
// deeper gets a gradient, e.g. pixel (6, 3) is (216, 190, 100).
QImage pattern(int bitsPerPixel)
{
    static const QRgb few[] = {qRgb(0x80, 0x10, 0x20), qRgb(0xf0, 0xe0, 0x60), qRgb(0x10, 0x70, 0xc0),
                               qRgb(0x20, 0xa0, 0x30), qRgb(0xff, 0xff, 0xff), qRgb(0x00, 0x00, 0x00)};
    QImage image(7, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb colour;
            if (bitsPerPixel == 1)
                colour = few[x >= y ? 1 : 0];
            else if (bitsPerPixel <= 8)
                colour = few[(x + 3 * y) % 6];
            else
                colour = qRgb(x * 36, 40 + y * 50, 220 - x * 10 - y * 20);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QByteArray encode(const QImage& image, int bitsPerPixel, bool topDown)
{
    // Palette entries follow the order in which colours first appear, row by row from the top; a
    // colour's index is its position.
    QList<QRgb> palette;
    if (bitsPerPixel <= 8) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!palette.contains(image.pixel(x, y)))
                    palette << image.pixel(x, y);
            }
        }
        // For example, a 1-bit picture may hold only 2 colours.
        Q_ASSERT(palette.size() <= (1 << bitsPerPixel));
    }
    const int width = image.width();
    const int height = image.height();
    // Rows are padded to whole 4-byte words: 7 pixels at 24 bits is 168 bits, giving (168 + 31) /
    // 32 * 4 = 24 bytes, of which 21 are used.
    const int rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // The 14-byte file header plus the 40-byte info header plus 4 bytes per palette entry; six
    // colours give 78.
    const quint32 offset = 14 + 40 + 4 * quint32(palette.size());

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // Total file size, two zero reserved words, then the offset of the pixel data.
    out << quint32(offset + rowBytes * height) << quint16(0) << quint16(0) << offset;
    // A negative height marks a top-down file. The palette size is written explicitly as the
    // colour count.
    out << quint32(40) << qint32(width) << qint32(topDown ? -height : height) << quint16(1)
        << quint16(bitsPerPixel) << quint32(0) << quint32(rowBytes * height) << qint32(2835) << qint32(2835)
        << quint32(palette.size()) << quint32(0);
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    for (int i = 0; i < height; ++i) {
        // Bottom-up files store the last row of the picture first.
        const int y = topDown ? i : height - 1 - i;
        QByteArray row(rowBytes, '\0');
        auto* data = reinterpret_cast<quint8*>(row.data());
        for (int x = 0; x < width; ++x) {
            const QRgb colour = image.pixel(x, y);
            const auto index = quint8(palette.indexOf(colour));
            switch (bitsPerPixel) {
            case 1:
                // The leftmost pixel takes the high bit: x = 0 sets bit 7.
                data[x / 8] |= quint8(index << (7 - x % 8));
                break;
            case 4:
                // An even x fills the high nibble and an odd x the low one.
                data[x / 2] |= quint8(index << (x % 2 ? 0 : 4));
                break;
            case 8:
                data[x] = index;
                break;
            // Serves 24 and 32 bits, which take 3 or 4 bytes per pixel.
            default: {
                const int step = bitsPerPixel / 8;
                data[x * step] = quint8(qBlue(colour));
                data[x * step + 1] = quint8(qGreen(colour));
                data[x * step + 2] = quint8(qRed(colour));
                // A 32-bit pixel's fourth byte is unused and commonly 0.
            }
            }
        }
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncates any older file; true only when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace BmpFixture
