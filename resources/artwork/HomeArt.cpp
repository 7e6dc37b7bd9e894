/*
 * Paints a 560×220 satin skin, a 300×280 start panel split into marble and night scenes, and a
 * small ball tile tinted from a given ground colour. marble writes pixels directly. lightBands and
 * nightDrawing draw into a separate full-size canvas, blur or mask it, and composite it back over
 * the image. Callers end their painter before any helper or Kit call that works on the image
 * itself, then begin and prepare a new one. The tree bends, branch counts and star positions come
 * from a fixed-seed QRandomGenerator.
 */
#include "Artwork.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Satin folds: wide soft highlights with a crisp bright crest and a pink
// shadow on their far side.
void lightBands(QImage& image)
{
    // The bands get their own layer so they can be blurred and masked without touching the skin
    // beneath.
    QImage layer = Kit::canvas(image.width(), image.height());
    QPainter p(&layer);
    Kit::prepare(p);
    // Each band is one cubic Bézier from 'from' to 'to' via c1 and c2, stroked at 'width' with
    // opacity 'alpha'.
    struct Band {
        QPointF from, c1, c2, to;
        double width;
        int alpha;
    };
    const Band bands[] = {
        {{-30, 250}, {40, 140}, {120, 40}, {330, -20}, 46, 170},
        {{-40, 200}, {10, 110}, {90, 20}, {230, -30}, 30, 140},
        {{20, 260}, {110, 170}, {230, 110}, {345, 60}, 38, 150},
        {{90, 260}, {170, 210}, {260, 180}, {350, 150}, 24, 120},
        {{-20, 120}, {20, 60}, {60, 20}, {130, -20}, 20, 110},
    };
    for (const Band& b : bands) {
        QPainterPath path(b.from);
        path.cubicTo(b.c1, b.c2, b.to);
        p.setBrush(Qt::NoBrush);
        // The pink shadow uses half the alpha and 70 % of the width. It is shifted down and right
        // by 0.45 and 0.35 of the width, so it shows on the far side of the white band drawn next.
        p.setPen(QPen(QColor(150, 96, 110, b.alpha / 2), b.width * 0.7, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawPath(path.translated(b.width * 0.45, b.width * 0.35));
        p.setPen(QPen(QColor(255, 255, 255, b.alpha), b.width, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
    }
    p.end();
    // The blur softens both passes together. The crests are drawn after it so they stay sharp.
    layer = Kit::blurred(layer, 7);

    QPainter crest(&layer);
    Kit::prepare(crest);
    for (const Band& b : bands) {
        QPainterPath path(b.from);
        path.cubicTo(b.c1, b.c2, b.to);
        // Crests take alpha + 40, at most 210 here, and sit up and left of the centre line, on the
        // lit side.
        crest.setPen(QPen(QColor(255, 255, 255, b.alpha + 40), 1.6, Qt::SolidLine, Qt::RoundCap));
        crest.drawPath(path.translated(-b.width * 0.12, -b.width * 0.1));
    }
    crest.end();

    // The bands live in the left part and fade out before the texts begin.
    QImage fade = Kit::canvas(image.width(), image.height());
    QPainter f(&fade);
    // The mask is opaque up to half the width and fully transparent from 62 % on. On the 560 px
    // skin that is x = 280 to about x = 347.
    QLinearGradient reach(0, 0, image.width(), 0);
    reach.setColorAt(0.0, Qt::black);
    reach.setColorAt(0.5, Qt::black);
    reach.setColorAt(0.62, Qt::transparent);
    f.fillRect(fade.rect(), reach);
    f.end();
    QPainter mask(&layer);
    // DestinationIn scales each layer pixel by the mask's alpha, so everything past the gradient
    // is erased.
    mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    mask.drawImage(0, 0, fade);
    mask.end();

    QPainter onto(&image);
    onto.drawImage(0, 0, layer);
}

void darkBevelledEdge(QPainter& p, const QRectF& r)
{
    // The rectangles below outline the bevel's outer border and its inner rim at 6.5 px. Both sit
    // on half pixels so the 1 px lines stay crisp.
    Kit::bevel(p, r, 7, QColor(118, 92, 100), QColor(26, 14, 18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(10, 4, 6));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QColor(60, 36, 44));
    p.drawRect(r.adjusted(6.5, 6.5, -6.5, -6.5));
    // These highlight lines use 7.5 as absolute coordinates, so they meet the inner rim only when
    // r starts at the origin, as it does in skin().
    p.setPen(QColor(255, 255, 255, 120));
    p.drawLine(QPointF(7.5, r.bottom() - 7.5), QPointF(r.right() - 7.5, r.bottom() - 7.5));
    p.drawLine(QPointF(r.right() - 7.5, 7.5), QPointF(r.right() - 7.5, r.bottom() - 7.5));
}

// Pale marbled paper: colours drift along slow, warped swirls.
void marble(QImage& image, const QRect& area, quint32 seed)
{
    // QRect's right() and bottom() are the last pixels inside, so both loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double warp = Kit::fbm(x, y, seed, 70, 4);
            // v is a diagonal sine wave whose phase is bent by noise, giving values from 0 to 1.
            const double v = 0.5 + 0.5 * std::sin(x * 0.045 + y * 0.02 + warp * 9.0);
            const double w = Kit::fbm(x, y, seed + 7, 40, 3);
            const QColor base(248, 243, 230);
            const QColor vein(212, 208, 226);
            const QColor blush(240, 214, 196);
            // Cubing v keeps veins faint except near crests: v = 0.5 gives a mix of about 0.11,
            // and v = 1 gives 0.85.
            QColor c = Kit::mix(base, vein, std::pow(v, 3.0) * 0.85);
            // The blush begins as w passes 0.45 and reaches its 60 % cap at w = 0.825.
            c = Kit::mix(c, blush, std::clamp((w - 0.45) * 1.6, 0.0, 0.6));
            image.setPixelColor(x, y, c);
        }
}

// Draws one limb, then recurses into children that start at its tip. Each limb keeps the pen's
// colour and changes only its width.
void bareTree(QPainter& p, QRandomGenerator& rng, QPointF base, double angle, double length,
              double width, int depth)
{
    // The y term is negated because image y grows downward, so angle π/2 points straight up.
    const QPointF tip = base + QPointF(std::cos(angle), -std::sin(angle)) * length;
    QPainterPath limb(base);
    const QPointF bend = (base + tip) / 2 + QPointF(Kit::uniform(rng, -3, 3), Kit::uniform(rng, -2, 2));
    limb.quadTo(bend, tip);
    p.setPen(QPen(p.pen().color(), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(limb);
    if (depth == 0)
        return;
    // While depth is above 3 a limb forks in exactly two. Below that, bounded(2, 4) gives 2 or 3,
    // since its upper bound is excluded. Starting from depth 6, this yields 8 limbs at depth 3.
    const int children = depth > 3 ? 2 : int(rng.bounded(2, 4));
    for (int i = 0; i < children; ++i) {
        // Even-numbered children turn one way and odd-numbered ones the other, so each fork
        // spreads to both sides.
        const double spread = Kit::uniform(rng, 0.25, 0.6) * (i % 2 ? 1 : -1);
        bareTree(p, rng, tip, angle + spread + Kit::uniform(rng, -0.1, 0.1),
                 length * Kit::uniform(rng, 0.62, 0.8), std::max(0.8, width * 0.66), depth - 1);
    }
}

QPainterPath fish(QPointF nose, double length, bool leftward)
{
    const double d = leftward ? 1 : -1;
    const double h = length * 0.32;
    QPainterPath f;
    f.moveTo(nose);
    f.cubicTo(nose + QPointF(d * length * 0.3, -h), nose + QPointF(d * length * 0.7, -h * 0.8),
              nose + QPointF(d * length * 0.85, 0));
    f.lineTo(nose + QPointF(d * length * 1.1, -h * 0.7));
    f.lineTo(nose + QPointF(d * length * 1.05, 0));
    f.lineTo(nose + QPointF(d * length * 1.1, h * 0.7));
    f.lineTo(nose + QPointF(d * length * 0.85, 0));
    f.cubicTo(nose + QPointF(d * length * 0.7, h * 0.8), nose + QPointF(d * length * 0.3, h),
              nose);
    // Gill line and eye.
    f.moveTo(nose + QPointF(d * length * 0.25, -h * 0.6));
    // The preceding moveTo opens a separate subpath, so the gill curve is not joined to the
    // outline.
    f.quadTo(nose + QPointF(d * length * 0.32, 0), nose + QPointF(d * length * 0.25, h * 0.6));
    f.addEllipse(nose + QPointF(d * length * 0.13, -h * 0.18), 1.2, 1.2);
    return f;
}

void nightDrawing(QImage& image, const QRect& area)
{
    QPainter p(&image);
    Kit::prepare(p);
    // The centre lies 10 px right of and 40 px above the area's middle, with a radius of 0.8 of
    // the area's height, so the red peaks high in the sky and darkens toward the corners.
    QRadialGradient night(area.center() + QPoint(10, -40), area.height() * 0.8);
    night.setColorAt(0.0, QColor(128, 18, 22));
    night.setColorAt(0.55, QColor(70, 6, 10));
    night.setColorAt(1.0, QColor(6, 2, 2));
    p.fillRect(area, night);
    p.end();

    // The gold lines go onto their own canvas, clipped to the area, so they can be blurred into a
    // halo before compositing.
    QImage lines = Kit::canvas(image.width(), image.height());
    QPainter d(&lines);
    Kit::prepare(d);
    d.setClipRect(area);
    const QColor gold(250, 210, 70);
    d.setPen(QPen(gold, 2));
    // The tree draws numbers from this generator before the stars do, so changing the tree also
    // moves the stars.
    QRandomGenerator rng(1907);
    // Angle π/2 + 0.05 tilts the trunk slightly left of vertical. Depth 6 gives seven generations
    // of limbs.
    bareTree(d, rng, QPointF(area.left() + 70, area.bottom() - 58), M_PI / 2 + 0.05, 52, 5.0, 6);

    QPainterPath moon;
    moon.addEllipse(QPointF(area.right() - 42, area.top() + 48), 26, 26);
    QPainterPath bite;
    bite.addEllipse(QPointF(area.right() - 32, area.top() + 40), 23, 23);
    d.setPen(QPen(gold, 2.0));
    d.setBrush(QColor(250, 210, 70, 60));
    // Subtracting a circle shifted 10 px right and 8 px up leaves a crescent along the lower left.
    d.drawPath(moon.subtracted(bite));

    d.setBrush(Qt::NoBrush);
    d.setPen(QPen(gold, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    d.drawPath(fish(QPointF(area.left() + 96, area.bottom() - 34), 38, true));
    d.drawPath(fish(QPointF(area.right() - 18, area.bottom() - 18), 30, false));
    d.drawPath(fish(QPointF(area.left() + 22, area.bottom() - 14), 22, true));
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const double y = area.bottom() - 52 + i * 5;
        wave.moveTo(area.left() + 6, y);
        for (int k = 0; k < 7; ++k)
            wave.quadTo(area.left() + 18 + k * 24, y - 3, area.left() + 30 + k * 24, y);
        // The waves grow fainter downward: alpha 140, 100, then 60.
        d.setPen(QPen(QColor(250, 210, 70, 140 - i * 40), 1.0));
        d.drawPath(wave);
    }
    // A few stars pricked into the night.
    d.setPen(Qt::NoPen);
    d.setBrush(gold);
    // Fourteen dots fall within the area's top 120 px, kept 10 px from its sides.
    for (int i = 0; i < 14; ++i)
        d.drawEllipse(QPointF(Kit::uniform(rng, area.left() + 10, area.right() - 10),
                              Kit::uniform(rng, area.top() + 8, area.top() + 120)),
                      0.8, 0.8);
    d.end();

    // Screen mode only brightens, so the blurred copy adds a glow. The sharp lines are then laid
    // over it normally.
    QImage halo = Kit::blurred(lines, 3);
    QPainter onto(&image);
    onto.setCompositionMode(QPainter::CompositionMode_Screen);
    onto.drawImage(0, 0, halo);
    onto.setCompositionMode(QPainter::CompositionMode_SourceOver);
    onto.drawImage(0, 0, lines);
}

} // namespace

namespace Artwork {

QImage skin()
{
    const int w = 560, h = 220;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    QLinearGradient silk(0, 0, 0, h);
    silk.setColorAt(0.0, QColor(248, 238, 240));
    silk.setColorAt(0.5, QColor(236, 222, 226));
    silk.setColorAt(1.0, QColor(224, 206, 212));
    p.fillRect(image.rect(), silk);
    // The painter is ended before brushedGrain and again before lightBands, which opens its own
    // painters on the image.
    p.end();
    Kit::brushedGrain(image, 5150, 5, 40);

    p.begin(&image);
    Kit::prepare(p);
    // A broad silvery sheen over the right half keeps it light and calm.
    Kit::glow(p, QPointF(430, 80), 230, 150, QColor(255, 255, 255, 90));
    Kit::glow(p, QPointF(20, 210), 160, 110, QColor(170, 120, 134, 70));
    p.end();
    lightBands(image);

    p.begin(&image);
    Kit::prepare(p);
    // The edge is painted last, over the grain, glows and bands.
    darkBevelledEdge(p, QRectF(0, 0, w, h));
    return image;
}

QImage start()
{
    const int w = 300, h = 280;
    QImage image = Kit::canvas(w, h, Qt::black);
    // The marble spans columns 0–127 and the night scene starts at 131, which leaves the 3 px gold
    // divider filled below.
    const QRect left(0, 0, 128, h);
    const QRect right(131, 0, w - 131, h);
    marble(image, left, 3301);
    nightDrawing(image, right);

    QPainter p(&image);
    Kit::prepare(p);
    p.fillRect(QRect(128, 0, 3, h), QColor(180, 140, 50));
    p.fillRect(QRect(129, 0, 1, h), QColor(250, 220, 120));

    const QFont brand = Kit::font(QStringLiteral("Liberation Serif"), 34, true, true);
    // x = 64 is the middle of the 128 px marble panel. The two rules and their dots are centred on
    // it too.
    Kit::lettering(p, QPointF(64, 152), QStringLiteral("Quarvel"), brand, QColor(120, 20, 26),
                   Qt::transparent, 0, QPointF(1.2, 1.4), QColor(60, 30, 20, 90));
    p.setPen(QPen(QColor(120, 20, 26, 170), 1.0));
    p.drawLine(QPointF(22, 164.5), QPointF(106, 164.5));
    p.drawLine(QPointF(34, 118.5), QPointF(94, 118.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 150, 40));
    p.drawEllipse(QPointF(64, 118.5), 2.5, 2.5);
    p.drawEllipse(QPointF(64, 164.5), 2.5, 2.5);

    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(20, 10, 10));
    // The half-pixel rectangle puts the 1 px border exactly on the outermost pixel ring.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage exitBall(const QColor& ground)
{
    const int w = 45, h = 46;
    QImage image = Kit::canvas(w, h, ground);
    QPainter p(&image);
    Kit::prepare(p);
    // A 3 px margin is kept for the bevel. The tile runs from 8 % lighter at the top left to 18 %
    // darker.
    const QRectF inside(3, 3, w - 6, h - 6);
    QRadialGradient lit(QPointF(16, 14), 30);
    lit.setColorAt(0.0, ground.lighter(108));
    lit.setColorAt(1.0, ground.darker(118));
    p.fillRect(inside, lit);

    Kit::glow(p, QPointF(23.5, 36), 13, 4.5, QColor(40, 20, 0, 150));
    const QPointF c(22.5, 22);
    const double r = 13.5;
    // The gradient centre is offset up and left, and its radius is 1.5 times the ball's, so the
    // hot spot sits upper left and the rim stays short of the darkest stop.
    QRadialGradient ball(c + QPointF(-4.5, -5), r * 1.5);
    ball.setColorAt(0.0, QColor(255, 236, 170));
    ball.setColorAt(0.18, QColor(255, 176, 60));
    ball.setColorAt(0.6, QColor(236, 112, 16));
    ball.setColorAt(1.0, QColor(120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(c, r, r);
    // Light bounced back from the ground onto the ball's underside.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 200, 120, 90), 1.4));
    // Qt arc angles count sixteenths of a degree anticlockwise from three o'clock. Starting at
    // 220° with a 100° span therefore covers the ball's underside.
    p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 220 * 16, 100 * 16);
    Kit::glow(p, c + QPointF(-5, -6), 3.5, 2.6, QColor(255, 255, 255, 220));

    Kit::bevel(p, QRectF(0, 0, w, h), 3, QColor(30, 30, 34), QColor(90, 90, 96));
    p.setPen(QColor(10, 10, 12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

} // namespace Artwork
