/*
 * Paints artwork from gradients, a fixed-seed random star field and a per-pixel shaded sphere.
 * orbit layers a sky, stars and rings of air glow with a QPainter, ends the painter so earth can
 * write pixels straight into the image, then starts painting again to put the station on top. The
 * order matters, because each later layer covers the earlier ones. compactDisc draws into a
 * painter it is given and restores that painter's state when it is done.
 */
#include "Scenes.h"
#include "Kit.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Turns a unit surface normal into latitude and longitude. Scaling them by the radius keeps the
// noise patterns at roughly the same pixel size whatever the globe's size. The land value chooses
// between land and sea colours, with a threshold of 0.56, and the dry and cloud values tint the
// result.
QColor earthColour(double nx, double ny, double nz, double radius)
{
    const double lon = std::atan2(nx, nz);
    const double lat = std::asin(std::clamp(ny, -1.0, 1.0));
    const double u = lon * radius * 0.8 + 500;
    const double v = lat * radius * 0.8 + 300;
    const double land = Kit::fbm(u, v, 9001, 90, 5);
    const double dry = Kit::fbm(u, v, 9100, 50, 3);
    const double cloud = Kit::fbm(u * 1.1, v * 2.2, 9200, 60, 5);
    QColor c;
    if (land > 0.56) {
        c = Kit::mix(QColor(52, 104, 44), QColor(150, 128, 78), std::clamp((dry - 0.4) * 2.5, 0.0, 1.0));
    } else {
        c = Kit::mix(QColor(8, 30, 92), QColor(26, 96, 168), std::clamp((land - 0.3) * 3.0, 0.0, 1.0));
    }
    // Cloud cover is capped at 0.9, so some ground colour always remains.
    c = Kit::mix(c, QColor(250, 252, 255), std::clamp((cloud - 0.52) * 3.2, 0.0, 0.9));
    // Sunlight from the upper left and the blue haze of the air at the rim.
    const double lx = -0.55, ly = -0.6, lz = 0.58;
    const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // A floor of 0.12 keeps the night side visible. The shade can reach 1.07, which is why each
    // channel is clamped: a red of 240 in full light gives 256.8 and ends up at 255.
    const double shade = 0.12 + 0.95 * std::pow(light, 0.8);
    c = QColor(std::clamp(int(c.red() * shade), 0, 255), std::clamp(int(c.green() * shade), 0, 255),
               std::clamp(int(c.blue() * shade), 0, 255));
    // nz is 1 at the centre of the disc and falls to 0 at the limb, so the haze grows toward the
    // edge.
    const double rim = std::pow(1.0 - nz, 2.5);
    return Kit::mix(c, QColor(120, 180, 255), std::clamp(rim * (0.3 + light), 0.0, 0.85));
}

// Each pixel is sampled at its centre. Pixels outside the radius are left alone, and nz comes from
// the sphere equation.
void earth(QImage& image, QPointF c, double r)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double dx = x + 0.5 - c.x();
            const double dy = y + 0.5 - c.y();
            const double d2 = dx * dx + dy * dy;
            if (d2 >= r * r)
                continue;
            const double nz = std::sqrt(r * r - d2) / r;
            QColor col = earthColour(dx / r, dy / r, nz, r);
            // Soft edge: blend the outermost pixel with what lies behind.
            const double edge = std::clamp(r - std::sqrt(d2), 0.0, 1.0);
            col = Kit::mix(image.pixelColor(x, y), col, edge);
            image.setPixelColor(x, y, col);
        }
}

void stars(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(Kit::uniform(rng, area.left(), area.right()),
                         Kit::uniform(rng, area.top(), area.bottom()));
        // Cubing a uniform number makes most stars faint, with alpha between 80 and 255.
        const double bright = std::pow(rng.generateDouble(), 3.0);
        const int alpha = int(80 + 175 * bright);
        // About one star in four is warm-tinted.
        const QColor tint = rng.bounded(4) == 0 ? QColor(255, 220, 190) : QColor(210, 225, 255);
        p.setBrush(Kit::withAlpha(tint, alpha));
        p.drawEllipse(at, 0.5 + bright, 0.5 + bright);
        // Only the brightest stars, above 0.6, get a halo.
        if (bright > 0.6)
            Kit::glow(p, at, 5, Kit::withAlpha(tint, 90));
    }
}

// A cylinder lying along the x axis, lit from above.
void module(QPainter& p, const QRectF& body, const QColor& base)
{
    // The gradient runs from top to bottom of the body: a dark edge, a bright band a quarter of
    // the way down, then a deep shadow along the bottom.
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0.0, base.darker(130));
    shade.setColorAt(0.25, base.lighter(125));
    shade.setColorAt(0.6, base);
    shade.setColorAt(1.0, base.darker(260));
    p.setPen(QPen(QColor(30, 30, 40), 0.8));
    p.setBrush(shade);
    p.drawRoundedRect(body, body.height() * 0.3, body.height() * 0.45);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    // Seam lines every 7 units, starting 6 units in from the left and stopping 3 units before the
    // right end.
    for (double x = body.left() + 6; x < body.right() - 3; x += 7)
        p.drawLine(QPointF(x, body.top() + 1), QPointF(x, body.bottom() - 1));
}

void solarWing(QPainter& p, const QRectF& wing)
{
    // The diagonal gradient puts a bright band across the middle of the panel.
    QLinearGradient cells(wing.topLeft(), wing.bottomRight());
    cells.setColorAt(0.0, QColor(70, 60, 150));
    cells.setColorAt(0.45, QColor(160, 140, 230));
    cells.setColorAt(0.55, QColor(50, 40, 120));
    cells.setColorAt(1.0, QColor(30, 24, 80));
    p.setPen(QPen(QColor(200, 160, 80), 0.8));
    p.setBrush(cells);
    p.drawRect(wing);
    p.setPen(QPen(QColor(210, 170, 90, 140), 0.5));
    // Cell rows every 4 units, plus one vertical line down the middle.
    for (double y = wing.top() + 4; y < wing.bottom(); y += 4)
        p.drawLine(QPointF(wing.left(), y), QPointF(wing.right(), y));
    p.drawLine(QPointF(wing.center().x(), wing.top()), QPointF(wing.center().x(), wing.bottom()));
}

// Draws in a local frame 200 units wide and about 112 units tall, centred on at and scaled by
// scale (size / 240 in orbit, so a 240-pixel image draws it at 1:1) and tilted by 9 degrees. save
// and restore keep these transforms away from the caller's painter.
void station(QPainter& p, QPointF at, double scale)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.rotate(-9);
    // Shadow side of the truss first, then the truss with its lattice.
    const QRectF truss(-100, -3, 200, 6);
    QLinearGradient steel(0, -3, 0, 3);
    steel.setColorAt(0.0, QColor(230, 230, 236));
    steel.setColorAt(1.0, QColor(90, 92, 104));
    p.setPen(QPen(QColor(40, 40, 50), 0.6));
    p.setBrush(steel);
    p.drawRect(truss);
    p.setPen(QPen(QColor(60, 60, 70), 0.5));
    for (double x = -100; x < 100; x += 5)
        p.drawLine(QPointF(x, -3), QPointF(x + 5, 3));
    // Four wing pairs sit at fixed x positions, one panel above the truss and one below, each pair
    // joined by a mast line drawn over the panels.
    for (double x : {-92.0, -72.0, 72.0, 92.0}) {
        solarWing(p, QRectF(x - 8, -46, 16, 40));
        solarWing(p, QRectF(x - 8, 6, 16, 40));
        p.setPen(QPen(QColor(180, 180, 190), 1.2));
        p.drawLine(QPointF(x, -46), QPointF(x, 46));
    }
    // Radiators, edge-on panels catching the sun.
    p.setPen(QPen(QColor(120, 120, 130), 0.6));
    p.setBrush(QColor(236, 238, 244));
    p.drawPolygon(QPolygonF{QPointF(-44, 3), QPointF(-38, 3), QPointF(-34, 30), QPointF(-40, 30)});
    p.drawPolygon(QPolygonF{QPointF(38, 3), QPointF(44, 3), QPointF(48, 28), QPointF(42, 28)});
    module(p, QRectF(-30, 4, 62, 11), QColor(210, 212, 220));
    module(p, QRectF(-6, 15, 40, 10), QColor(220, 214, 196));
    // Rotating 90 degrees turns these two modules to run across the truss; the inner save and
    // restore limit that rotation to these two modules.
    p.save();
    p.translate(-2, 0);
    p.rotate(90);
    module(p, QRectF(-24, -6, 22, 11), QColor(210, 212, 220));
    module(p, QRectF(16, -5, 26, 9), QColor(200, 204, 214));
    p.restore();
    // A visiting craft docked below.
    p.setPen(QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF{QPointF(-5, 44), QPointF(1, 44), QPointF(4, 56), QPointF(-8, 56)});
    p.setBrush(QColor(40, 44, 60));
    p.drawRect(QRectF(-20, 48, 12, 4));
    p.drawRect(QRectF(4, 48, 12, 4));
    p.restore();
}

} // namespace

namespace Scenes {

QImage orbit(int size)
{
    QImage image = Kit::canvas(size, size);
    QPainter p(&image);
    Kit::prepare(p);
    QLinearGradient space(0, 0, 0, size);
    space.setColorAt(0.0, QColor(2, 4, 14));
    space.setColorAt(1.0, QColor(8, 14, 40));
    p.fillRect(image.rect(), space);
    // The glow's alpha of 50 keeps it a faint tint over the dark sky.
    Kit::glow(p, QPointF(size * 0.2, size * 0.25), size * 0.35, QColor(90, 60, 160, 50));
    // A fixed seed gives the same star field on every call.
    QRandomGenerator rng(2024);
    // Stars fill only the top 70 percent of the image, and there are size / 2 of them.
    stars(p, rng, QRectF(0, 0, size, size * 0.7), size / 2);
    // The centre lies far below the image, so only the top of the globe shows: its top edge is at
    // 1.72 − 1.15 = 0.57 of the height.
    const QPointF earthCentre(size * 0.62, size * 1.72);
    const double earthRadius = size * 1.15;
    // The glow of the air above the limb.
    for (int i = 0; i < 12; ++i) {
        p.setPen(QPen(QColor(110, 170, 255, 20), 2.0 + i * 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(earthCentre, earthRadius + 1 + i, earthRadius + 1 + i);
    }
    // Painting into the image is finished before earth reads and writes its pixels directly.
    p.end();
    earth(image, earthCentre, earthRadius);
    p.begin(&image);
    Kit::prepare(p);
    station(p, QPointF(size * 0.48, size * 0.36), size / 240.0);
    return image;
}

void compactDisc(QPainter& p, QPointF c, double r, const QColor& behind)
{
    p.save();
    // The shadow is offset down and to the right and is slightly larger than the disc.
    Kit::glow(p, c + QPointF(6, 10), r * 1.08, QColor(0, 0, 0, 150));
    QRadialGradient silver(c, r);
    silver.setColorAt(0.0, QColor(240, 242, 246));
    silver.setColorAt(1.0, QColor(168, 174, 186));
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(c, r, r);
    // Light split into colours by the tracks.
    QConicalGradient rainbow(c, 20);
    const QColor hues[] = {QColor(255, 80, 80, 110), QColor(255, 230, 60, 110),
                           QColor(80, 230, 120, 110), QColor(60, 170, 255, 110),
                           QColor(190, 90, 255, 110)};
    // Eleven stops cycle through five hues, so stops 0 and 1.0 both get the first hue and the
    // colours meet without a seam where the angle wraps.
    for (int i = 0; i <= 10; ++i)
        rainbow.setColorAt(i / 10.0, hues[i % 5]);
    p.setBrush(rainbow);
    p.drawEllipse(c, r, r);
    // Bright stops at 0, 0.5 and 1.0 give two opposite highlight wedges.
    QConicalGradient shine(c, 60);
    shine.setColorAt(0.00, QColor(255, 255, 255, 200));
    shine.setColorAt(0.08, QColor(255, 255, 255, 0));
    shine.setColorAt(0.42, QColor(255, 255, 255, 0));
    shine.setColorAt(0.50, QColor(255, 255, 255, 190));
    shine.setColorAt(0.58, QColor(255, 255, 255, 0));
    shine.setColorAt(0.92, QColor(255, 255, 255, 0));
    shine.setColorAt(1.00, QColor(255, 255, 255, 200));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // Track rings run from 0.4 to 0.98 of the radius. The fractional part of k * 17 varies their
    // alpha from 18 to 47 without drawing random numbers.
    for (double k = 0.4; k < 0.98; k += 0.035) {
        p.setPen(QPen(QColor(255, 255, 255, int(18 + 30 * std::fmod(k * 17, 1.0))), 0.8));
        p.drawEllipse(c, r * k, r * k);
    }
    // The clear hub, its stacking ring and the hole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 226, 236, 200));
    p.drawEllipse(c, r * 0.34, r * 0.34);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 156, 170), 1.5));
    p.drawEllipse(c, r * 0.25, r * 0.25);
    p.setPen(QPen(QColor(120, 126, 140), 1.0));
    p.drawEllipse(c, r * 0.34, r * 0.34);
    p.setPen(QPen(QColor(110, 114, 126), 1.0));
    // The hole is filled with the caller's background colour so it looks see-through.
    p.setBrush(behind);
    p.drawEllipse(c, r * 0.15, r * 0.15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 96, 110), 1.0));
    // The outline circle sits half a pixel inside the radius so the 1-pixel pen stays within the
    // disc.
    p.drawEllipse(c, r - 0.5, r - 0.5);
    p.restore();
}

} // namespace Scenes
