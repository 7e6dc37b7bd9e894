/*
 * Paints two artworks from scratch and passes four others straight through from the shared scenes.
 * workTamiro lays down a dark radial ground and grains it, then shows the orbit scene through a
 * round clip framed by a metal ring, with glowing steel lettering below. workBessul lays circuit
 * traces, a disc, two mirrored leaves and gold lettering, then a white panel with three centred
 * lines. The helpers metalRing, leafShape and paintLeaf keep no state and set their own pen and
 * brush on each call, so callers must set theirs again afterwards.
 */
#include "Artwork.h"
#include "Kit.h"
#include "Scenes.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Fills the band between radius outer and outer - thickness with a conical metal sweep, then draws
// a dark line on its inner edge and a light line half a pixel inside its outer edge. It leaves the
// brush empty and a 1-pixel pen set.
void metalRing(QPainter& p, QPointF c, double outer, double thickness)
{
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    // QPainterPath fills with the odd-even rule by default, so this inner ellipse cuts a hole and
    // only the band is filled.
    ring.addEllipse(c, outer - thickness, outer - thickness);
    QConicalGradient metal(c, 45);
    metal.setColorAt(0.00, QColor(250, 250, 255));
    metal.setColorAt(0.15, QColor(110, 116, 130));
    metal.setColorAt(0.32, QColor(214, 218, 228));
    metal.setColorAt(0.50, QColor(70, 74, 88));
    metal.setColorAt(0.68, QColor(200, 204, 216));
    metal.setColorAt(0.85, QColor(96, 100, 116));
    // The sweep ends on the colour it starts with, so no seam shows at the 45° start angle.
    metal.setColorAt(1.00, QColor(250, 250, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawEllipse(c, outer - thickness, outer - thickness);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawEllipse(c, outer - 0.5, outer - 0.5);
}

// Builds the leaf along +x from the origin, with the upper edge bulging to -breadth and the lower
// edge to 0.9 × breadth. The transform then rotates it about its base and moves it there. With
// length 70 and angle 200, the tip lands near base + (-65.8, -23.9), up and to the left.
QPainterPath leafShape(QPointF base, double length, double angleDegrees, double breadth)
{
    QPainterPath leaf(QPointF(0, 0));
    leaf.cubicTo(length * 0.3, -breadth, length * 0.75, -breadth * 0.8, length, 0);
    leaf.cubicTo(length * 0.75, breadth * 0.7, length * 0.3, breadth * 0.9, 0, 0);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angleDegrees);
    return t.map(leaf);
}

void paintLeaf(QPainter& p, QPointF base, double length, double angle, double breadth)
{
    const QPainterPath leaf = leafShape(base, length, angle, breadth);
    // The gradient is in canvas coordinates, not leaf coordinates, so each leaf shades from dark
    // to light upward whatever its angle.
    QLinearGradient green(base, base + QPointF(0, -breadth));
    green.setColorAt(0.0, QColor(20, 110, 40));
    green.setColorAt(1.0, QColor(120, 210, 80));
    p.setPen(QPen(QColor(10, 60, 20), 1.2));
    p.setBrush(green);
    p.drawPath(leaf);
    // Midrib and veins.
    QTransform t;
    // This is the same translate-then-rotate as leafShape, so lines given in leaf coordinates fall
    // on the drawn shape.
    t.translate(base.x(), base.y());
    t.rotate(angle);
    p.setPen(QPen(QColor(200, 250, 160, 200), 1.2));
    p.drawLine(t.map(QLineF(2, 0, length - 3, 0)));
    p.setPen(QPen(QColor(200, 250, 160, 130), 0.8));
    // There are four pairs of veins at x = length·i/5.5, and they reach wider near the middle
    // through the sine. With length 70 and breadth 15, vein 1 sits at x≈12.7 and reaches ≈5.7, and
    // vein 4 sits at x≈50.9 and reaches ≈7.9. Each vein runs 0.12 × length forward.
    for (int i = 1; i < 5; ++i) {
        const double x = length * i / 5.5;
        const double reach = breadth * 0.7 * std::sin(M_PI * (x / length));
        p.drawLine(t.map(QLineF(x, 0, x + length * 0.12, -reach)));
        p.drawLine(t.map(QLineF(x, 0, x + length * 0.12, reach)));
    }
}

} // namespace

namespace Artwork {

QImage workTamiro()
{
    const int w = 395, h = 350;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    QRadialGradient deep(QPointF(w / 2.0, 150), 260);
    deep.setColorAt(0.0, QColor(24, 40, 90));
    deep.setColorAt(1.0, QColor(2, 4, 14));
    p.fillRect(image.rect(), deep);
    // The painter is ended before the image goes to brushedGrain and begun again afterwards, so
    // painting and the grain pass never overlap on the image.
    p.end();
    Kit::brushedGrain(image, 411, 4, 30);

    p.begin(&image);
    Kit::prepare(p);
    const QPointF centre(w / 2.0, 148);
    const double radius = 132;
    // The four halo rings grow outward, at radii 147, 156, 165 and 174, while their alpha falls
    // through 32, 24, 16 and 8.
    for (int i = 1; i <= 4; ++i) {
        p.setPen(QPen(QColor(120, 160, 255, 40 - i * 8), 1.0));
        p.drawEllipse(centre, radius + 6 + i * 9, radius + 6 + i * 9);
    }
    // The scene is 264 pixels square and drawn with its corner at centre - radius, so it is
    // centred. The clip circle of radius 128 hides its corners. The ring, from radius 127 to 136,
    // covers the clip's edge.
    const QImage scene = Scenes::orbit(int(2 * radius));
    QPainterPath window;
    window.addEllipse(centre, radius - 4, radius - 4);
    // save and restore keep the clip from cutting off the ring and the title.
    p.save();
    p.setClipPath(window);
    p.drawImage(QPointF(centre.x() - radius, centre.y() - radius), scene);
    p.restore();
    metalRing(p, centre, radius + 4, 9);

    QFont title = Kit::font(QStringLiteral("Liberation Sans"), 46, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    const QPointF baseline(w / 2.0 + 5, 334);
    // The title is first drawn in blue on its own layer, blurred, and combined in Screen mode,
    // which can only lighten. SourceOver comes back before the steel letters so that they cover
    // normally.
    QImage glowLayer = Kit::canvas(w, h);
    QPainter g(&glowLayer);
    Kit::prepare(g);
    Kit::lettering(g, baseline, QStringLiteral("KALMO"), title, QColor(90, 150, 255));
    g.end();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, Kit::blurred(glowLayer, 4));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The gradient spans the 34 pixels above the baseline. The jump between stops 0.48 and 0.52
    // gives a sharp light-to-dark break across the letters.
    QLinearGradient steel(0, baseline.y() - 34, 0, baseline.y());
    steel.setColorAt(0.0, QColor(255, 255, 255));
    steel.setColorAt(0.48, QColor(190, 204, 230));
    steel.setColorAt(0.52, QColor(90, 110, 160));
    steel.setColorAt(1.0, QColor(200, 216, 250));
    Kit::lettering(p, baseline, QStringLiteral("KALMO"), title, steel, QColor(10, 16, 40), 2.5);
    return image;
}

QImage workBessul()
{
    const int w = 457, h = 391;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0.0, QColor(14, 60, 56));
    ground.setColorAt(0.7, QColor(4, 24, 26));
    ground.setColorAt(1.0, QColor(2, 12, 14));
    p.fillRect(image.rect(), ground);
    Kit::glow(p, QPointF(228, 120), 220, 150, QColor(60, 170, 150, 90));
    // Faint circuit traces behind the disc.
    QRandomGenerator rng(77);
    p.setPen(QPen(QColor(90, 200, 170, 46), 1.2));
    for (int i = 0; i < 26; ++i) {
        QPointF a(Kit::uniform(rng, 0, w), Kit::uniform(rng, 0, 280));
        QPainterPath trace(a);
        for (int k = 0; k < 3; ++k) {
            const bool across = rng.bounded(2) == 0;
            const double step = Kit::uniform(rng, -70, 70);
            // Each of the three segments is either horizontal or diagonal. The abs makes every
            // diagonal step go downward, at 0.4 of the step.
            a += across ? QPointF(step, 0) : QPointF(step * 0.4, std::abs(step) * 0.4);
            trace.lineTo(a);
        }
        p.drawPath(trace);
        p.drawEllipse(a, 2, 2);
    }
    Scenes::compactDisc(p, QPointF(228, 120), 104, QColor(10, 44, 42));

    // The bases (112 and 345) sum to the width and the angles satisfy -20 = 180 - 200, so the two
    // leaves mirror each other about the picture's centre line.
    paintLeaf(p, QPointF(112, 252), 70, 200, 15);
    paintLeaf(p, QPointF(345, 252), 70, -20, 15);
    const QFont big = Kit::font(QStringLiteral("Liberation Sans"), 36, true);
    QLinearGradient gold(0, 226, 0, 262);
    gold.setColorAt(0.0, QColor(255, 250, 210));
    gold.setColorAt(1.0, QColor(230, 180, 60));
    Kit::lettering(p, QPointF(228, 262), QStringLiteral("Vextro"), big, gold, QColor(20, 30, 20),
                   2.0, QPointF(2, 2), QColor(0, 0, 0, 140));
    Kit::lettering(p, QPointF(228, 284), QStringLiteral("- Curso de Hardware -"),
                   Kit::font(QStringLiteral("Liberation Sans"), 16, true), QColor(220, 240, 230));

    // The panel is inset 26 pixels at each side and runs from y 300 to 378. Its translucent
    // shadow, offset by (3, 4), is drawn first so the paper covers all but its edge.
    const QRectF panel(26, 300, w - 52, 78);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(panel.translated(3, 4), 6, 6);
    QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(232, 236, 236));
    p.setBrush(paper);
    p.drawRoundedRect(panel, 6, 6);
    p.setFont(Kit::font(QStringLiteral("Liberation Serif"), 19, false, true));
    p.setPen(QColor(20, 40, 36));
    p.drawText(QRectF(panel.left(), panel.top() + 6, panel.width(), 24), Qt::AlignCenter,
               QStringLiteral("Obrigado pela sua preferência!"));
    p.setFont(Kit::font(QStringLiteral("Liberation Sans"), 14));
    p.setPen(QColor(60, 70, 68));
    p.drawText(QRectF(panel.left(), panel.top() + 31, panel.width(), 18), Qt::AlignCenter,
               QStringLiteral("equipa Quarvel"));
    p.setFont(Kit::font(QStringLiteral("Liberation Sans"), 14, true));
    p.setPen(QColor(14, 100, 80));
    p.drawText(QRectF(panel.left(), panel.top() + 52, panel.width(), 18), Qt::AlignCenter,
               QStringLiteral("www.quarvel.pt"));
    return image;
}

// Each of the four functions from here on returns its shared scene unchanged.
QImage workOndira()
{
    return Scenes::ondira();
}

QImage workIlvana()
{
    return Scenes::ilvana();
}

QImage workArranhado()
{
    return Scenes::arranhado();
}

QImage workGervo()
{
    return Scenes::gervo();
}

} // namespace Artwork
