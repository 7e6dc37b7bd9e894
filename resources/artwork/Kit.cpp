/*
 * Provides the drawing helpers that the pictures are built from: image and font setup, seeded
 * colour variation, whole-image pixel passes (grain, brushed grain, canvas weave, box blur), and
 * painter marks such as bristle strokes, glows, bevels, metal frames, lettering and a globe. Each
 * painter helper wraps its work in save and restore, so the pen, brush, transform and clip it sets
 * do not reach the caller. The random helpers draw from a QRandomGenerator passed by reference, so
 * their output depends on the seed and on the exact order of calls. The seeded pixel passes work
 * on an ARGB32 copy and then restore the image's own format.
 */
#include "Kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Kit {

QImage canvas(int width, int height, const QColor& fill)
{
    // Premultiplied ARGB keeps an alpha channel, so a transparent fill (the header's default)
    // gives a layer that can be composited later, as arranhado does with its stroke layer.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void prepare(QPainter& painter)
{
    // Turns on smoothing for shape edges, scaled images and text; buttonBar never calls this, so
    // its bevel lines stay aliased.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    // Full hinting snaps glyph outlines to the pixel grid, which matters most at the small pixel
    // sizes used for button words.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont crispFont(const QString& family, int pixelSize, bool bold)
{
    QFont f = font(family, pixelSize, bold);
    // NoAntialias turns off glyph smoothing for this font only, so the hinted outlines render as
    // hard pixels.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

double uniform(QRandomGenerator& rng, double low, double high)
{
    // generateDouble returns a value in [0,1), so the result lies in [low, high); for example, low
    // 0.45, high 0.95 and a draw of 0.5 give 0.7.
    return low + (high - low) * rng.generateDouble();
}

QColor jitter(QRandomGenerator& rng, const QColor& colour, int amount)
{
    // Each channel gets its own offset in [-amount, amount], clamped to 0..255; amount 0 leaves
    // the colour unchanged because bounded(1) is always 0.
    auto shift = [&](int v) {
        return std::clamp(v + int(rng.bounded(2 * amount + 1)) - amount, 0, 255);
    };
    // A second shared offset, halved below, moves all three channels together, which adds a
    // brightness change to the hue change. With amount 10, each channel moves by -10..10 plus a
    // common -5..5, since integer halving truncates toward zero. Alpha is kept as it is.
    const int common = int(rng.bounded(2 * amount + 1)) - amount;
    return QColor(std::clamp(shift(colour.red()) + common / 2, 0, 255),
                  std::clamp(shift(colour.green()) + common / 2, 0, 255),
                  std::clamp(shift(colour.blue()) + common / 2, 0, 255), colour.alpha());
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Linear blend per channel, alpha included, rounded to the nearest integer. With t 0.25, red
    // goes from 200 toward 40 as 200 - 160 * 0.25 = 160. Every caller passes t in 0..1.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor withAlpha(const QColor& colour, int alpha)
{
    // Returns a copy with only the alpha replaced; glow uses it for its half-strength and fully
    // transparent gradient stops.
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

void grain(QImage& image, quint32 seed, int strength)
{
    QRandomGenerator rng(seed);
    const QImage::Format format = image.format();
    // The noise works on non-premultiplied ARGB32, so the shift applies to the true colour rather
    // than to alpha-scaled values. The last line converts back to the caller's format.
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < work.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x) {
            // One value n in [-strength, strength] is added to R, G and B alike, which keeps the
            // noise grey. With strength 8 and n = -3, (120,100,80) becomes (117,97,77). The same
            // seed always gives the same grain.
            const int n = int(rng.bounded(2 * strength + 1)) - strength;
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                            std::clamp(qBlue(p) + n, 0, 255), qAlpha(p));
        }
    }
    image = work.convertToFormat(format);
}

void brushedGrain(QImage& image, quint32 seed, int strength, int streak)
{
    QRandomGenerator rng(seed);
    const int w = image.width();
    const int h = image.height();
    // Noise is smoothed along each row only, so it reads as fine streaks.
    std::vector<double> row(w);
    const QImage::Format format = image.format();
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    // The row buffer is refilled for each y, so rows are independent and streaks run only
    // horizontally.
    for (int y = 0; y < h; ++y) {
        double value = 0;
        for (int x = 0; x < w; ++x) {
            // This is a leaky sum. Each pixel adds a uniform step in [-1,1], then the total decays
            // by 1 - 1/streak, so neighbouring pixels share most of their value. Streak 4 keeps
            // 75% per step, which gives streaks a few pixels long.
            value += (rng.generateDouble() - 0.5) * 2.0;
            value *= 1.0 - 1.0 / streak;
            row[x] = value;
        }
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Longer streaks build larger sums, so dividing by sqrt(streak) keeps the visible
            // amplitude near strength. A row value of 1.2 with strength 10 and streak 4 gives
            // lround(1.2 * 10 / 2) = 6.
            const int n = int(std::lround(row[x] * strength / std::sqrt(double(streak))));
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                            std::clamp(qBlue(p) + n, 0, 255), qAlpha(p));
        }
    }
    image = work.convertToFormat(format);
}

namespace {

// Runs one box-filter pass along every row (horizontal) or every column. Each output is the plain
// average of the 2*radius+1 pixels around it, in all four channels including alpha.
void boxPass(QImage& image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<QRgb> source(length);
    for (int l = 0; l < lines; ++l) {
        // The line is copied first, so averages read the original values and not ones already
        // written earlier in this pass.
        for (int i = 0; i < length; ++i)
            source[i] = horizontal ? image.pixel(i, l) : image.pixel(l, i);
        for (int i = 0; i < length; ++i) {
            int sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int k = i - radius; k <= i + radius; ++k) {
                // Indices past either end are clamped, so the edge pixel repeats and count is
                // always 2*radius+1. With radius 2 at i 0, the average takes source[0] three
                // times, plus source[1] and source[2].
                const QRgb p = source[std::clamp(k, 0, length - 1)];
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
                sum[3] += qAlpha(p);
                ++count;
            }
            // Integer division truncates, so each pass can lower a channel by less than one level.
            const QRgb out = qRgba(sum[0] / count, sum[1] / count, sum[2] / count, sum[3] / count);
            if (horizontal)
                image.setPixel(i, l, out);
            else
                image.setPixel(l, i, out);
        }
    }
}

} // namespace

QImage blurred(const QImage& image, int radius)
{
    // Three box passes come close to a gaussian.
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The caller's image is never changed. A radius of zero or less skips the passes but still
    // returns the premultiplied copy.
    if (radius <= 0)
        return work;
    // Each round blurs rows, then columns. With radius 4, three 9-pixel boxes in each direction
    // spread a single pixel across 25 pixels per axis.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(work, radius, true);
        boxPass(work, radius, false);
    }
    return work;
}

void bristleStroke(QPainter& painter, QRandomGenerator& rng, const QPainterPath& path,
                   const QColor& colour, double width, int bristles, int shadeJitter,
                   double ragged)
{
    const double length = path.length();
    // The sample count follows the path's length: one point per 2.5 units, with at least 6
    // segments. A path 100 long is sampled at 41 points for every bristle.
    const int steps = std::max(6, int(length / 2.5));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Each bristle draws its random values in a fixed order (offset, start, end, shade, alpha,
    // width). Changing that order changes every later draw from the shared rng.
    for (int b = 0; b < bristles; ++b) {
        // Places the bristle anywhere across the stroke, from -width/2 to +width/2 off the path.
        const double offset = uniform(rng, -0.5, 0.5) * width;
        // Ragged ends: bristles run dry at different places.
        const double start = uniform(rng, 0.0, ragged);
        // With ragged 0.12, each bristle starts somewhere in the first 12% of the path and ends
        // somewhere after 85%. Ragged 0 gives full-length bristles.
        const double end = uniform(rng, 1.0 - ragged * 1.25, 1.0);
        QColor shade = jitter(rng, colour, shadeJitter);
        // Each bristle's opacity is 45% to 95% of the colour's own alpha, so overlapping bristles
        // build up density unevenly.
        shade.setAlphaF(colour.alphaF() * uniform(rng, 0.45, 0.95));
        // Bristles are wider than an equal share of the width, so they overlap. Width 12 with 6
        // bristles gives 2.4 to 5.2 each; 0.6 is the minimum when there are many bristles.
        const double bristleWidth = std::max(0.6, width / bristles * uniform(rng, 1.2, 2.6));
        QPainterPath bristle;
        for (int i = 0; i <= steps; ++i) {
            const double s = double(i) / steps;
            const double t = start + (end - start) * s;
            const QPointF point = path.pointAtPercent(t);
            // angleAtPercent gives degrees counter-clockwise, with y pointing down on screen. The
            // vector (sin, cos) is then perpendicular to the direction (cos, -sin), so offset
            // moves the point sideways.
            const double angle = path.angleAtPercent(t) * M_PI / 180.0;
            const QPointF normal(std::sin(angle), std::cos(angle));
            // The taper pulls bristles toward the path at both ends. Clamping s to 0.02..0.98 and
            // raising to the 0.35 power keeps the middle broad: the factor is 1 at the middle and
            // sin(0.0628)^0.35, about 0.38, at the ends.
            const double taper = std::pow(std::sin(M_PI * std::clamp(s, 0.02, 0.98)), 0.35);
            const QPointF at = point + normal * offset * taper;
            if (i == 0)
                bristle.moveTo(at);
            else
                bristle.lineTo(at);
        }
        // Round caps and joins hide the corners between the straight segments of each sampled
        // polyline.
        painter.setPen(QPen(shade, bristleWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(bristle);
    }
    painter.restore();
}

void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // The circular glow is the elliptical one with equal radii.
    glow(painter, centre, radius, radius, colour);
}

void glow(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour)
{
    painter.save();
    painter.translate(centre);
    // A circle of radius rx is squashed vertically by ry/rx, turning the radial gradient into an
    // ellipse; rx 170 and ry 100 scale y by about 0.59.
    painter.scale(1.0, ry / rx);
    QRadialGradient g(QPointF(0, 0), rx);
    // Full colour at the centre, half the alpha midway and fully transparent at the rim, so the
    // patch has no visible edge.
    g.setColorAt(0.0, colour);
    g.setColorAt(0.5, withAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1.0, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

void bevel(QPainter& painter, const QRectF& rect, double depth, const QColor& light,
           const QColor& dark)
{
    const QRectF r = rect;
    // depth is the width of the band; inner is the rectangle left inside the four trapezoids.
    const QRectF inner = r.adjusted(depth, depth, -depth, -depth);
    painter.save();
    painter.setPen(Qt::NoPen);
    QPolygonF top{r.topLeft(), r.topRight(), inner.topRight(), inner.topLeft()};
    QPolygonF left{r.topLeft(), inner.topLeft(), inner.bottomLeft(), r.bottomLeft()};
    QPolygonF bottom{r.bottomLeft(), inner.bottomLeft(), inner.bottomRight(), r.bottomRight()};
    QPolygonF right{r.topRight(), r.bottomRight(), inner.bottomRight(), inner.topRight()};
    // Top gets the light colour, left is a quarter of the way to dark, bottom is dark and right is
    // three quarters, so light seems to come from the upper left.
    painter.setBrush(light);
    painter.drawPolygon(top);
    painter.setBrush(mix(light, dark, 0.25));
    painter.drawPolygon(left);
    painter.setBrush(dark);
    painter.drawPolygon(bottom);
    painter.setBrush(mix(light, dark, 0.75));
    painter.drawPolygon(right);
    painter.restore();
}

void metalFrame(QPainter& painter, const QRectF& rect, double thickness, const QColor& tint)
{
    painter.save();
    const QRectF inner = rect.adjusted(thickness, thickness, -thickness, -thickness);
    QPainterPath ring;
    ring.addRect(rect);
    // OddEvenFill with both rectangles turns the inner one into a hole, so only a band of the
    // given thickness is painted.
    ring.addRect(inner);
    ring.setFillRule(Qt::OddEvenFill);
    // Polished metal: bright and dark bands across the whole frame.
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0.00, tint.lighter(165));
    sheen.setColorAt(0.18, tint.darker(150));
    sheen.setColorAt(0.35, tint.lighter(140));
    sheen.setColorAt(0.55, tint.darker(120));
    sheen.setColorAt(0.72, tint.lighter(170));
    sheen.setColorAt(0.88, tint.darker(160));
    sheen.setColorAt(1.00, tint.lighter(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawPath(ring);
    // Light falls from the top left: outer edge lit there, inner edge shaded.
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset h puts each 1-pixel line on pixel centres just inside the edges, which
    // keeps the lines one pixel wide.
    const double h = 0.5;
    // The highlight goes on the outer left and top edges, and on the inner bottom and right edges
    // that face the light.
    painter.setPen(QPen(withAlpha(Qt::white, 150), 1.0));
    painter.drawLine(QPointF(rect.left() + h, rect.bottom() - h), QPointF(rect.left() + h, rect.top() + h));
    painter.drawLine(QPointF(rect.left() + h, rect.top() + h), QPointF(rect.right() - h, rect.top() + h));
    painter.drawLine(QPointF(inner.left() - h, inner.bottom() + h), QPointF(inner.right() + h, inner.bottom() + h));
    painter.drawLine(QPointF(inner.right() + h, inner.bottom() + h), QPointF(inner.right() + h, inner.top() - h));
    // The shadow goes on the outer right and bottom edges and on the inner left and top edges.
    painter.setPen(QPen(withAlpha(Qt::black, 170), 1.0));
    painter.drawLine(QPointF(rect.right() - h, rect.top() + h), QPointF(rect.right() - h, rect.bottom() - h));
    painter.drawLine(QPointF(rect.right() - h, rect.bottom() - h), QPointF(rect.left() + h, rect.bottom() - h));
    painter.drawLine(QPointF(inner.left() - h, inner.bottom() + h), QPointF(inner.left() - h, inner.top() - h));
    painter.drawLine(QPointF(inner.left() - h, inner.top() - h), QPointF(inner.right() + h, inner.top() - h));
    painter.restore();
}

QPainterPath textPath(QPointF baselineCentre, const QString& text, const QFont& font)
{
    QPainterPath path;
    // addText puts the baseline at y 0, with the text starting at x 0.
    path.addText(0, 0, font, text);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    // Shifting left by half the advance centres the text on the given x. An advance of 80 with a
    // centre of (100, 50) starts the glyphs at x 60 on baseline 50.
    path.translate(baselineCentre.x() - width / 2.0, baselineCentre.y());
    return path;
}

void lettering(QPainter& painter, QPointF baselineCentre, const QString& text, const QFont& font,
               const QBrush& fill, const QColor& outline, double outlineWidth,
               QPointF shadowOffset, const QColor& shadow)
{
    // The painting order is shadow, then outline, then fill, each layer drawn over the last.
    const QPainterPath path = textPath(baselineCentre, text, font);
    painter.save();
    painter.setPen(Qt::NoPen);
    // The shadow is drawn only when its colour has alpha. When there is an outline, the shadow is
    // stroked as well, so its size matches the outlined letters.
    if (shadow.alpha() > 0) {
        painter.setBrush(shadow);
        painter.drawPath(path.translated(shadowOffset));
        if (outlineWidth > 0) {
            painter.setPen(QPen(shadow, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path.translated(shadowOffset));
            painter.setPen(Qt::NoPen);
        }
    }
    if (outline.alpha() > 0 && outlineWidth > 0) {
        // The outline is stroked and filled in one draw. The fill painted next covers the inner
        // half of the stroke, leaving outlineWidth/2 showing outside the glyphs.
        painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(outline);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QImage buttonBar(int width, int height, const QColor& top, const QColor& bottom,
                 const QString& text, const QColor& textColour, const QFont& font,
                 const QColor& textShadow)
{
    // The bottom colour is only a base, since the gradient below covers every pixel.
    QImage image = canvas(width, height, bottom);
    QPainter p(&image);
    // Body: a rounded vertical shade with a glossy upper half.
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0.0, top.lighter(125));
    body.setColorAt(0.45, top);
    body.setColorAt(0.55, mix(top, bottom, 0.6));
    body.setColorAt(1.0, bottom);
    p.fillRect(image.rect(), body);
    // One-pixel bevel: lit top and left, shaded bottom and right.
    p.setPen(top.lighter(165));
    p.drawLine(0, 0, width - 1, 0);
    p.drawLine(0, 0, 0, height - 1);
    p.setPen(bottom.darker(190));
    p.drawLine(0, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 0, width - 1, height - 1);
    // A second, softer row inside the top and bottom edges makes the bevel two pixels deep there.
    p.setPen(mix(top.lighter(140), top, 0.5));
    p.drawLine(1, 1, width - 2, 1);
    p.setPen(bottom.darker(135));
    p.drawLine(1, height - 2, width - 2, height - 2);

    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    // The text is centred by its advance width and rounded to whole pixels, so the crisp glyphs
    // stay aligned to the grid.
    const int x = int(std::lround((width - textWidth) / 2.0));
    // The baseline sits half the cap height below the middle, so capitals are centred vertically;
    // height 20 with cap height 8 gives a baseline of 14.
    const int baseline = int(std::lround((height + metrics.capHeight()) / 2.0));
    if (textShadow.alpha() > 0) {
        p.setPen(textShadow);
        // The shadow is the same text one pixel down and right, drawn first so the text covers
        // most of it.
        p.drawText(x + 1, baseline + 1, text);
    }
    p.setPen(textColour);
    p.drawText(x, baseline, text);
    return image;
}

void globe(QPainter& painter, QPointF c, double r, const QColor& light, const QColor& dark,
           const QColor& lines, double lineWidth)
{
    painter.save();
    // The gradient's centre is up and left of the sphere's centre, and its radius of 1.35r reaches
    // past the far rim. This gives a highlight at the upper left, with the dark colour only toward
    // the lower right edge.
    QRadialGradient sphere(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    sphere.setColorAt(0.0, light.lighter(130));
    sphere.setColorAt(0.35, light);
    sphere.setColorAt(1.0, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sphere);
    painter.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    // Clipping to the disc keeps the meridians and parallels inside the sphere; the clip is
    // cleared again before the rim is drawn.
    painter.setClipPath(disc, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lines, lineWidth));
    // Meridians are full-height ellipses 0, 0.5r and 0.85r wide; the zero-width one collapses onto
    // the vertical centre line drawn next.
    for (double k : {0.0, 0.5, 0.85})
        painter.drawEllipse(c, r * k, r);
    painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (double k : {-0.55, 0.0, 0.55}) {
        const double y = c.y() + k * r;
        // half is the half-chord of the circle at that height; for r 10 and k 0.55 it is sqrt(100
        // - 30.25), about 8.35.
        const double half = std::sqrt(std::max(0.0, r * r - (k * r) * (k * r)));
        QPainterPath parallel;
        parallel.moveTo(c.x() - half, y);
        // The control point bows the parallels 0.18r downward for k 0 and 0.55, and 0.06r upward
        // for k -0.55.
        parallel.quadTo(c.x(), y + r * 0.12 * (k >= 0 ? 1 : -1) + r * 0.06, c.x() + half, y);
        painter.drawPath(parallel);
    }
    painter.setClipping(false);
    painter.setPen(QPen(dark.darker(150), lineWidth));
    painter.drawEllipse(c, r, r);
    painter.restore();
}

namespace {

// Hashes a grid point and seed to a value in 0..1. Unsigned arithmetic wraps modulo 2^32, so
// negative coordinates also give a stable result.
double lattice(int x, int y, quint32 seed)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are scaled to 0..1 with both ends included.
    return (h & 0xffffff) / double(0xffffff);
}

double valueNoise(double x, double y, quint32 seed)
{
    // floor, unlike truncation, keeps cell boundaries consistent for negative coordinates.
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    // The smoothstep 3f^2 - 2f^3 flattens the slope at cell edges, so no creases show; f 0.25
    // gives 0.15625.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    // This is a bilinear blend: first across x on both rows, then between the rows by sy. The
    // result stays within 0..1.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace

// Each octave doubles the frequency and halves the amplitude. Octave seeds differ by 101, so the
// layers are not copies of each other.
double fbm(double x, double y, quint32 seed, double scale, int octaves)
{
    double sum = 0;
    double amplitude = 0.5;
    double total = 0;
    double frequency = 1.0 / scale;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + o * 101u);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed amplitudes keeps the result in 0..1. With 4 octaves the total is
    // 0.9375, and scale 60 gives wavelengths of 60, 30, 15 and 7.5 pixels.
    return sum / total;
}

QPainterPath dab(QRandomGenerator& rng, QPointF a, QPointF b, double bend)
{
    const QPointF middle = (a + b) / 2;
    const QPointF d = b - a;
    // normal is d turned through a right angle and as long as d, so bend is a fraction of the
    // dab's length. Bend 0.15 on a 40-pixel dab moves the control point up to 6 pixels off the
    // midpoint; bend 0 gives a straight dab.
    const QPointF normal(-d.y(), d.x());
    QPainterPath path(a);
    path.quadTo(middle + normal * uniform(rng, -bend, bend), b);
    return path;
}

void paintRegion(QPainter& painter, QRandomGenerator& rng, const QPainterPath& region,
                 const QColor& colour, double angleDegrees, double strokeWidth, int strokes,
                 int shadeJitter, bool fill)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // With fill off, only the strokes appear and the region just bounds them, as loosePaint uses
    // it.
    if (fill)
        painter.drawPath(region);
    // Clipping keeps strokes from spilling past the region's outline.
    painter.setClipPath(region, Qt::IntersectClip);
    const QRectF box = region.boundingRect();
    for (int i = 0; i < strokes; ++i) {
        QPointF centre;
        // Up to 8 random points in the bounding box are tried to find a centre inside the region.
        // If all miss, the last one is used and the clip trims what falls outside.
        for (int attempt = 0; attempt < 8; ++attempt) {
            centre = QPointF(uniform(rng, box.left(), box.right()),
                             uniform(rng, box.top(), box.bottom()));
            if (region.contains(centre))
                break;
        }
        // The angle varies by ±18° around the requested one. The sine is negated because screen y
        // grows downward, so positive degrees lean up to the right.
        const double angle = (angleDegrees + uniform(rng, -18, 18)) * M_PI / 180.0;
        // half is half the dab's length, 1.5 to 3.5 stroke widths, so each dab is 3 to 7 widths
        // long.
        const double half = strokeWidth * uniform(rng, 1.5, 3.5);
        const QPointF along(std::cos(angle) * half, -std::sin(angle) * half);
        // shadeJitter acts twice: once to pick the dab's colour here, and again per bristle inside
        // bristleStroke.
        bristleStroke(painter, rng, dab(rng, centre - along, centre + along, 0.15),
                      jitter(rng, colour, shadeJitter), strokeWidth * uniform(rng, 0.7, 1.2),
                      7, shadeJitter);
    }
    painter.restore();
}

void model(QPainter& painter, const QPainterPath& region, QPointF lightFrom, int strength)
{
    const QRectF box = region.boundingRect();
    const QPointF centre = box.center();
    // lightFrom is measured in half box sizes. For a 100×60 box centred at (50, 30), (-0.7, -0.8)
    // puts the lit end at (15, 6) and the shaded end at (85, 54).
    const QPointF lit(centre.x() + lightFrom.x() * box.width() / 2,
                      centre.y() + lightFrom.y() * box.height() / 2);
    const QPointF shaded(centre.x() - lightFrom.x() * box.width() / 2,
                         centre.y() - lightFrom.y() * box.height() / 2);
    painter.save();
    painter.setClipPath(region, Qt::IntersectClip);
    QLinearGradient shade(lit, shaded);
    // A warm light fades out by 0.45 and nothing is added from 0.45 to 0.6. A dark purple shade
    // then reaches 1.5 times strength at the far end, for example alpha 90 for strength 60.
    shade.setColorAt(0.0, QColor(255, 250, 230, strength));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(40, 10, 40, strength * 3 / 2));
    // fillRect covers the whole box, but the clip limits it to the region.
    painter.fillRect(box, shade);
    painter.restore();
}

void canvasTexture(QImage& image, quint32 seed, int strength)
{
    QRandomGenerator rng(seed);
    const QImage::Format format = image.format();
    QImage work = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < work.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x) {
            // Threads over and under: a fine checker of raised and sunken cells.
            const int weave = ((x / 2 + y / 2) % 2 == 0 ? 1 : -1) * strength / 2;
            // The random part is 0..strength minus strength/2. For strength 7 the weave is ±3 and
            // the noise -3..4, so n ranges from -6 to 7, added equally to each colour channel.
            const int n = weave + int(rng.bounded(strength + 1)) - strength / 2;
            const QRgb p = line[x];
            line[x] = qRgba(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                            std::clamp(qBlue(p) + n, 0, 255), qAlpha(p));
        }
    }
    image = work.convertToFormat(format);
}

} // namespace Kit
