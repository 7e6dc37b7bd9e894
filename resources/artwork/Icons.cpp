/*
 * Paints the program icon at any square size, four 32×32 cursor images (one of them an untouched
 * canvas) and a 32×32 tick icon. The fixed-size images put 1 px lines on half-pixel coordinates so
 * the lines fill whole pixel rows. programIcon scales a 32-unit design and snaps every corner with
 * at(), using sharpOffset for its own line width. textLines draws the ruled text on both the
 * icon's page and the glasses cursor's page.
 */
#include "Artwork.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// Where a line of this width lies on whole pixels: half a pixel in for odd
// widths, on the pixel edge for even ones.
double sharpOffset(double width)
{
    // Width 1 gives 0.5 and width 2 gives 0. A 1 px line at y + 0.5 fills exactly one pixel row.
    // Only whole widths give these clean results.
    return std::fmod(width, 2.0) / 2;
}

// Lines of a sheet of paper, the way icons show written text.
void textLines(QPainter& p, double left, double top, double right, double gap, int count,
               const QColor& ink, double width = 1.0)
{
    p.setPen(QPen(ink, width));
    const double offset = sharpOffset(width);
    for (int i = 0; i < count; ++i) {
        // Every third line (i = 2, 5, …) stops at 60 % of the width, like the end of a paragraph.
        const double end = (i % 3 == 2) ? left + (right - left) * 0.6 : right;
        p.drawLine(QPointF(left, top + i * gap + offset), QPointF(end, top + i * gap + offset));
    }
}

} // namespace

namespace Artwork {

QImage programIcon(int size)
{
    QImage image = Kit::canvas(size, size);
    QPainter p(&image);
    Kit::prepare(p);
    // u is one unit of a 32-unit grid: 1 at 32 px and 2 at 64 px.
    const double u = size / 32.0;
    // Outlines grow with the icon, and edges land where they stay sharp.
    const double line = std::max(1.0, std::round(u / 2));
    const double offset = sharpOffset(line);
    // at() floors the scaled coordinate to a whole pixel and adds the line offset. box() snaps
    // both corners, so every side lands on that grid. At size 32, box(1, 5, 29, 21) spans (1.5,
    // 5.5) to (30.5, 26.5).
    auto at = [u, offset](double v) { return std::floor(v * u) + offset; };
    auto box = [&](double x, double y, double w, double h) {
        return QRectF(QPointF(at(x), at(y)), QPointF(at(x + w), at(y + h)));
    };

    const QRectF card = box(1, 5, 29, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the card shape moved one unit down and right, drawn before the card.
    p.drawRoundedRect(card.translated(u, u), 2 * u, 2 * u);
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0.0, QColor(255, 254, 246));
    paper.setColorAt(1.0, QColor(214, 212, 200));
    p.setBrush(paper);
    p.setPen(QPen(QColor(56, 58, 78), line));
    p.drawRoundedRect(card, 2 * u, 2 * u);
    // The card file's red ruling along the top.
    p.setPen(QPen(QColor(200, 40, 40), line));
    p.drawLine(QPointF(at(3), at(8)), QPointF(at(28), at(8)));

    Kit::globe(p, QPointF(10.5 * u, 17 * u), 6.6 * u, QColor(96, 168, 246), QColor(14, 40, 130),
               QColor(255, 255, 255, 210), std::max(0.8, 0.7 * u));

    const QRectF field = box(17, 9, 11, 15);
    QLinearGradient grass(field.topLeft(), field.bottomLeft());
    grass.setColorAt(0.0, QColor(112, 206, 88));
    grass.setColorAt(1.0, QColor(24, 112, 36));
    p.setBrush(grass);
    p.setPen(QPen(QColor(16, 70, 24), line));
    p.drawRect(field);

    const QRectF page = box(19, 11, 7, 11);
    // The fold is rounded to whole pixels, so the cut corner's diagonal joins pixel-aligned
    // points.
    const double fold = std::round(2 * u);
    QPolygonF sheet{page.topLeft(), QPointF(page.right() - fold, page.top()),
                    QPointF(page.right(), page.top() + fold), page.bottomRight(),
                    page.bottomLeft()};
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(40, 60, 40), line));
    p.drawPolygon(sheet);
    p.setBrush(QColor(190, 196, 190));
    // This triangle fills the folded-over flap on top of the page.
    p.drawPolygon(QPolygonF{QPointF(page.right() - fold, page.top()),
                            QPointF(page.right() - fold, page.top() + fold),
                            QPointF(page.right(), page.top() + fold)});
    const double gap = std::max(2.0, std::round(2 * u));
    // The first line sits one unit below the fold, floored before textLines adds its offset. At
    // size 32 the lines fall at y = 14.5, 16.5 and 18.5 and run from x = 21 to 25, with the third
    // ending at 23.4. Sizes of 48 and above get a fourth line.
    textLines(p, page.left() + u * 1.5, std::floor(page.top() + fold + u), page.right() - u * 1.5, gap,
              size >= 48 ? 4 : 3, QColor(84, 96, 108), line);
    return image;
}

QImage cursorGlasses()
{
    QImage image = Kit::canvas(32, 32);
    QPainter p(&image);
    Kit::prepare(p);
    // The top-right corner is cut off for the fold drawn next.
    const QPolygonF page{QPointF(3.5, 2.5), QPointF(19.5, 2.5), QPointF(25.5, 8.5),
                         QPointF(25.5, 27.5), QPointF(3.5, 27.5)};
    QLinearGradient paper(3, 2, 25, 28);
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(212, 216, 222));
    p.setBrush(paper);
    p.setPen(QPen(QColor(30, 32, 44), 1.0));
    p.drawPolygon(page);
    p.setBrush(QColor(176, 182, 192));
    p.drawPolygon(QPolygonF{QPointF(19.5, 2.5), QPointF(19.5, 8.5), QPointF(25.5, 8.5)});
    // The first pair stops at x = 17, short of the folded corner, and the second pair runs to
    // 22.5. The lines in each pair are 3 px apart.
    textLines(p, 6.5, 6, 17, 3, 2, QColor(120, 128, 140));
    textLines(p, 6.5, 12, 22.5, 3, 2, QColor(120, 128, 140));

    // The glasses lie across the lower half of the page.
    const QPointF left(10, 22.5), right(21.5, 22.5);
    const double r = 4.6;
    for (const QPointF& c : {left, right}) {
        QRadialGradient glass(c + QPointF(-1.5, -1.5), r * 1.6);
        glass.setColorAt(0.0, QColor(235, 248, 255, 235));
        glass.setColorAt(1.0, QColor(120, 170, 215, 235));
        p.setBrush(glass);
        p.setPen(QPen(QColor(20, 14, 10), 1.7));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::RoundCap));
        // An arc from 100° spanning 60° puts a white glint on each lens's upper left.
        p.drawArc(QRectF(c.x() - r + 1.6, c.y() - r + 1.6, 2 * r - 3.2, 2 * r - 3.2), 100 * 16,
                  60 * 16);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 14, 10), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath bridge;
    // The bridge starts and ends 0.3 px inside the lens outlines so it meets the rims without a
    // gap, and it arches upward between them.
    bridge.moveTo(left.x() + r - 0.3, left.y() - 1);
    bridge.quadTo((left.x() + right.x()) / 2, left.y() - 3.5, right.x() - r + 0.3, right.y() - 1);
    p.drawPath(bridge);
    // The temples run from each lens's outer edge out toward the page sides.
    p.drawLine(QPointF(left.x() - r, left.y() - 1), QPointF(1.5, 18.5));
    p.drawLine(QPointF(right.x() + r, right.y() - 1), QPointF(29.5, 18));
    return image;
}

QImage cursorDoor()
{
    QImage image = Kit::canvas(32, 32);
    QPainter p(&image);
    Kit::prepare(p);
    // Daylight beyond the doorway.
    const QRectF opening(14.5, 3.5, 13, 25);
    QLinearGradient light(opening.topLeft(), opening.bottomRight());
    light.setColorAt(0.0, QColor(255, 252, 214));
    light.setColorAt(1.0, QColor(246, 196, 72));
    p.setBrush(light);
    p.setPen(QPen(QColor(62, 34, 14), 2.0));
    p.drawRect(opening);
    // Floor of the doorway, so it reads as a room's opening.
    p.setPen(QPen(QColor(200, 140, 50), 1.0));
    p.drawLine(QPointF(15.5, 25.5), QPointF(26.5, 25.5));

    // The leaf swings towards us on its hinges at the left jamb.
    const QPolygonF leaf{QPointF(14.5, 3.5), QPointF(6.5, 1.0), QPointF(6.5, 31.0),
                         QPointF(14.5, 28.5)};
    QLinearGradient wood(6, 0, 15, 0);
    wood.setColorAt(0.0, QColor(196, 120, 56));
    wood.setColorAt(1.0, QColor(120, 62, 24));
    p.setBrush(wood);
    p.setPen(QPen(QColor(52, 26, 8), 1.0));
    p.drawPolygon(leaf);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(86, 44, 14), 1.0));
    p.drawPolygon(QPolygonF{QPointF(8.5, 4.5), QPointF(12.5, 6.0), QPointF(12.5, 14.0),
                            QPointF(8.5, 13.5)});
    p.drawPolygon(QPolygonF{QPointF(8.5, 17.5), QPointF(12.5, 17.5), QPointF(12.5, 25.5),
                            QPointF(8.5, 27.0)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(QPointF(8.3, 16.2), 1.0, 1.2);

    // The arrow walks in through the doorway; its head is the hot spot.
    QPainterPath arrow;
    arrow.moveTo(1.5, 14.5);
    arrow.lineTo(15.5, 14.5);
    arrow.lineTo(15.5, 10.5);
    arrow.lineTo(22.5, 16.5);
    arrow.lineTo(15.5, 22.5);
    arrow.lineTo(15.5, 18.5);
    arrow.lineTo(1.5, 18.5);
    arrow.closeSubpath();
    QLinearGradient green(0, 10, 0, 23);
    green.setColorAt(0.0, QColor(120, 232, 96));
    green.setColorAt(1.0, QColor(16, 140, 32));
    p.setBrush(green);
    // The arrow is drawn last so it covers the door. Square caps and miter joins keep its corners
    // sharp.
    p.setPen(QPen(QColor(6, 48, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(arrow);
    return image;
}

QImage cursorBlank()
{
    // No drawing at all: the result is exactly the 32×32 canvas.
    return Kit::canvas(32, 32);
}

QImage cursorCard()
{
    QImage image = Kit::canvas(32, 32);
    QPainter p(&image);
    Kit::prepare(p);
    const QRectF card(1.5, 6.5, 29, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The 1 px shadow goes under the white card. The card's outline is stroked last so no fill
    // covers it.
    p.drawRect(card.translated(1, 1));
    p.setBrush(Qt::white);
    p.drawRect(card);
    QLinearGradient grey(0, 6, 0, 26);
    grey.setColorAt(0.0, QColor(190, 190, 196));
    grey.setColorAt(1.0, QColor(136, 136, 146));
    p.setBrush(grey);
    p.drawRect(QRectF(1.5, 6.5, 10, 19));

    // Portrait: head and shoulders.
    p.setBrush(QColor(26, 38, 92));
    p.drawEllipse(QRectF(2.5, 17.0, 8, 9));
    p.setBrush(QColor(238, 196, 160));
    p.drawEllipse(QPointF(6.5, 14.0), 2.6, 3.0);
    p.setBrush(QColor(70, 44, 24));
    // A chord from 0° to 180° is the upper half of the ellipse, laid over the head as hair.
    p.drawChord(QRectF(3.9, 10.8, 5.2, 4.4), 0, 180 * 16);

    // A thick title line, then four grey text lines of differing lengths.
    p.setPen(QPen(QColor(20, 36, 120), 2.0));
    p.drawLine(QPointF(14, 10.5), QPointF(28, 10.5));
    p.setPen(QPen(QColor(150, 150, 156), 1.0));
    p.drawLine(QPointF(14, 14.5), QPointF(28, 14.5));
    p.drawLine(QPointF(14, 17.5), QPointF(26, 17.5));
    p.drawLine(QPointF(14, 20.5), QPointF(28, 20.5));
    p.drawLine(QPointF(14, 23.5), QPointF(22, 23.5));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 44, 60), 1.0));
    p.drawRect(card);
    return image;
}

QImage seleccoesIcon()
{
    QImage image = Kit::canvas(32, 32);
    QPainter p(&image);
    Kit::prepare(p);
    QRadialGradient disc(QPointF(12, 11), 18);
    disc.setColorAt(0.0, Qt::white);
    disc.setColorAt(0.6, QColor(246, 246, 246));
    disc.setColorAt(1.0, QColor(196, 200, 206));
    p.setBrush(disc);
    p.setPen(QPen(QColor(96, 100, 110), 1.0));
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);

    QPainterPath tick;
    tick.moveTo(8.0, 16.5);
    tick.lineTo(13.5, 22.5);
    tick.lineTo(24.5, 9.0);
    p.setBrush(Qt::NoBrush);
    // The tick is stroked three times, widest first: a dark 5.2 px outline, a 3 px green body, and
    // a 1 px light highlight nudged up and left.
    p.setPen(QPen(QColor(8, 80, 16), 5.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 190, 50), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(150, 240, 130), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick.translated(-0.4, -0.6));
    return image;
}

} // namespace Artwork
