/*
 * Paints the fixed-size pictures returned by Scenes (ondira, ilvana, arranhado, gervo) from Kit's
 * brush, glow, noise and texture helpers, plus local helpers for painted shapes, limbs, heads and
 * seated figures. Each picture seeds its own QRandomGenerator and passes it to every helper, so
 * the same image comes out on every run. Inserting, removing or reordering any step that draws
 * from rng changes everything painted after it. Layers go from back to front in call order, and
 * all covering is done by that order: hair before bodies, the standing figure before the sofa,
 * heads last.
 */
#include "Scenes.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// A ground of loose, crossing strokes in shades of one colour.
void loosePaint(QPainter& p, QRandomGenerator& rng, const QRectF& area, const QColor& colour,
                double angle, double width, int strokes, int shade)
{
    QPainterPath all;
    all.addRect(area);
    // The rectangle serves only as bounds and clip; fill is off, so the strokes lie over whatever
    // is already painted.
    Kit::paintRegion(p, rng, all, colour, angle, width, strokes, shade, false);
}

// Builds quadratic segments from midpoint to midpoint with each given point as the control, so the
// curve passes near the points but not through them. n points give n segments, and every caller
// passes at least five.
QPainterPath smoothShape(std::initializer_list<QPointF> points)
{
    // A closed curve through the midpoints, using the points as controls.
    const QList<QPointF> pts(points);
    const int n = int(pts.size());
    // Starting at the midpoint between the last and first points lets the loop close without a
    // corner.
    QPainterPath path((pts[n - 1] + pts[0]) / 2);
    for (int i = 0; i < n; ++i)
        path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

void limb(QPainter& p, QRandomGenerator& rng, std::initializer_list<QPointF> points,
          const QColor& colour, double width)
{
    const QList<QPointF> pts(points);
    QPainterPath path(pts[0]);
    if (pts.size() == 3)
        path.quadTo(pts[1], pts[2]);
    else
        path.cubicTo(pts[1], pts[2], pts[3]);
    Kit::bristleStroke(p, rng, path, colour.darker(130), width + 1.5, 6, 8);
    Kit::bristleStroke(p, rng, path, colour, width, 8, 10);
}

void scratches(QPainter& p, QRandomGenerator& rng, const QRectF& area, int count, int alpha)
{
    for (int i = 0; i < count; ++i) {
        const QPointF a(Kit::uniform(rng, area.left(), area.right()),
                        Kit::uniform(rng, area.top(), area.bottom()));
        const double angle = Kit::uniform(rng, 0, 2 * M_PI);
        const double length = Kit::uniform(rng, 4, 26);
        p.setPen(QPen(QColor(230, 230, 200, int(Kit::uniform(rng, 0.3, 1.0) * alpha)), 0.7));
        p.drawLine(a, a + QPointF(std::cos(angle), std::sin(angle)) * length);
    }
}

// A stem scratched through the dark: many fine strands with blades off it.
void scratchedPlant(QPainter& p, QRandomGenerator& rng, QPointF root, double height, double lean,
                    const QColor& colour)
{
    QPainterPath stem(root);
    // top sits lean to the side and height above root; the control points make the stem rise
    // nearly straight before bending over toward top.
    const QPointF top = root + QPointF(lean, -height);
    stem.cubicTo(root + QPointF(lean * 0.1, -height * 0.4), top + QPointF(-lean * 0.5, height * 0.3),
                 top);
    Kit::bristleStroke(p, rng, stem, colour, 3.0, 5, 20);
    // One blade per 9 units of height, spaced evenly along the stem and alternating sides. Height
    // 120 gives 13 blades at t = 1/14 to 13/14.
    const int blades = int(height / 9);
    for (int i = 1; i <= blades; ++i) {
        const double t = double(i) / (blades + 1);
        const QPointF at = stem.pointAtPercent(t);
        const double side = (i % 2) ? 1 : -1;
        // Blades shorten toward the top: at t 0.5 the reach is 70% of a random 12 to 26.
        const double reach = (1.0 - t * 0.6) * Kit::uniform(rng, 12, 26);
        QPainterPath blade(at);
        blade.quadTo(at + QPointF(side * reach * 0.7, -reach * 0.2),
                     at + QPointF(side * reach, -reach * Kit::uniform(rng, 0.5, 1.0)));
        Kit::bristleStroke(p, rng, blade, colour, 2.0, 3, 24);
    }
    // A seed head at the tip.
    for (int k = 0; k < 9; ++k) {
        // -π/2 points straight up on screen; the nine lines of the seed head fan out up to 1.2
        // radians either side of it.
        const double a = -M_PI / 2 + Kit::uniform(rng, -1.2, 1.2);
        const double len = Kit::uniform(rng, 5, 11);
        p.setPen(QPen(Kit::jitter(rng, colour, 20), 0.9));
        p.drawLine(top, top + QPointF(std::cos(a), std::sin(a)) * len);
    }
}

} // namespace

namespace Scenes {

namespace {

// A painted shape, modelled by light from the upper left and loosely outlined.
void form(QPainter& p, QRandomGenerator& rng, const QPainterPath& shape, const QColor& colour,
          double angle, const QColor& ink, double stroke = 3.5, int strokes = 40, int relief = 60)
{
    // paintRegion fills the shape and covers it in dabs with shade jitter 20. model then adds
    // light from the upper left, and an ink outline with ragged 0.04 follows the same path, so it
    // nearly closes.
    Kit::paintRegion(p, rng, shape, colour, angle, stroke, strokes, 20);
    Kit::model(p, shape, QPointF(-0.7, -0.8), relief);
    Kit::bristleStroke(p, rng, shape, ink, 1.5, 3, 10, 0.04);
}

void hairAndFace(QPainter& p, QRandomGenerator& rng, QPointF c, double r, const QColor& skin,
                 const QColor& hair, int style, double turn)
{
    const double x = c.x(), y = c.y();
    // turn moves the chin sideways: turn 0.5 on r 11 moves it about 0.8 units.
    const QPainterPath faceShape = smoothShape({QPointF(x, y - r * 1.05),
                                                QPointF(x + r * 0.95, y - r * 0.4),
                                                QPointF(x + r * 0.7, y + r * 0.75),
                                                QPointF(x + turn * r * 0.15, y + r * 1.12),
                                                QPointF(x - r * 0.7, y + r * 0.75),
                                                QPointF(x - r * 0.95, y - r * 0.4)});
    // Faces get thin strokes, few dabs and a relief of 22 instead of 60.
    form(p, rng, faceShape, skin, 90, skin.darker(170), 2.0, 14, 22);

    // locks sets how far below the head centre the hair's sides reach: 0.7r for style 0, 1.4r for
    // style 2, and level with the centre for any other style.
    const double locks = style == 0 ? 0.7 : style == 2 ? 1.4 : 0.0;
    // The last three points trace the hairline across the forehead, shifted by turn. The cap is
    // painted after the face, so it covers the top of it.
    QPainterPath cap = smoothShape({QPointF(x - r * 1.0, y + r * locks),
                                    QPointF(x - r * 1.05, y - r * 1.0), QPointF(x, y - r * 1.4),
                                    QPointF(x + r * 1.05, y - r * 1.0),
                                    QPointF(x + r * 1.0, y + r * locks),
                                    QPointF(x + r * 0.75, y - r * 0.3),
                                    QPointF(x + turn * r * 0.3, y - r * 0.62),
                                    QPointF(x - r * 0.75, y - r * 0.3)});
    if (style == 1)
        cap.addEllipse(QPointF(x - r * 0.2, y - r * 1.35), r * 0.5, r * 0.42);
    form(p, rng, cap, hair, 60, hair.darker(170), 2.0, 18);

    // Eyes, brows, nose and mouth: a few touches, as a painter would leave them.
    const double shift = turn * r * 0.22;
    p.setPen(QPen(QColor(50, 26, 20), std::max(1.0, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    for (double side : {-1.0, 1.0}) {
        const QPointF eye(x + side * r * 0.38 + shift, y - r * 0.02);
        p.drawLine(eye - QPointF(r * 0.16, 0), eye + QPointF(r * 0.16, 0));
        QPainterPath brow(eye + QPointF(-r * 0.22, -r * 0.2));
        brow.quadTo(eye + QPointF(0, -r * 0.34), eye + QPointF(r * 0.22, -r * 0.18));
        p.setPen(QPen(hair.darker(120), std::max(0.8, r * 0.08), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);
        // The brow changed the pen, so the eye pen is set again before the next eye.
        p.setPen(QPen(QColor(50, 26, 20), std::max(1.0, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(QPen(skin.darker(145), std::max(0.8, r * 0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + shift * 1.4, y + r * 0.05), QPointF(x + shift * 1.6 + r * 0.08, y + r * 0.35));
    p.setPen(QPen(QColor(180, 50, 50), std::max(1.0, r * 0.13), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + shift - r * 0.17, y + r * 0.6), QPointF(x + shift + r * 0.17, y + r * 0.6));
    // Two translucent pink glows below the eyes mark the cheeks, moved with the features by shift.
    Kit::glow(p, QPointF(x - r * 0.5 + shift, y + r * 0.35), r * 0.28, QColor(230, 110, 100, 80));
    Kit::glow(p, QPointF(x + r * 0.5 + shift, y + r * 0.35), r * 0.28, QColor(230, 110, 100, 80));
}

// Hair that falls down the back: painted before the body that hides part of it.
void longHair(QPainter& p, QRandomGenerator& rng, QPointF c, double r, const QColor& hair)
{
    const double x = c.x(), y = c.y();
    const QPainterPath back = smoothShape({QPointF(x - r * 1.1, y - r * 0.6), QPointF(x, y - r * 1.3),
                                           QPointF(x + r * 1.1, y - r * 0.6),
                                           QPointF(x + r * 1.4, y + r * 2.4),
                                           QPointF(x + r * 0.6, y + r * 2.7),
                                           QPointF(x - r * 0.6, y + r * 2.7),
                                           QPointF(x - r * 1.4, y + r * 2.4)});
    // The shape reaches 2.7r below the head centre, so it still shows beside the shoulders once
    // the body is painted over it.
    form(p, rng, back, hair, 90, hair.darker(160), 2.5, 20);
}

void seatedWoman(QPainter& p, QRandomGenerator& rng, double cx, double y0, const QColor& dress,
                 const QColor& skin, const QColor& hair, int style, double knees, double turn)
{
    // The outline ink is taken from the dress colour, so each figure's edges match her clothes.
    const QColor ink = dress.darker(220);
    // Only style 2 gets long hair, painted first so the body and head cover most of it.
    if (style == 2)
        longHair(p, rng, QPointF(cx, y0), 11, hair);
    p.setPen(Qt::NoPen);
    p.setBrush(skin.darker(115));
    // The neck runs from 8 to 18 below the head centre; the head and bodice painted later cover
    // its ends.
    p.drawRect(QRectF(cx - 3.5, y0 + 8, 7, 10));
    // Lower legs and shoes.
    for (double side : {-1.0, 1.0}) {
        const QPointF knee(cx + side * 8 + knees, y0 + 86);
        // The ankle shifts by 1.3 times knees, so the shins slant the same way as the lap.
        const QPointF ankle(cx + side * 8 + knees * 1.3, y0 + 121);
        limb(p, rng, {knee, (knee + ankle) / 2 + QPointF(side * 1.5, 0), ankle}, skin, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 24, 20));
        p.drawEllipse(ankle + QPointF(side * 1.5, 3), 5, 3);
    }
    const QPainterPath skirt = smoothShape({QPointF(cx - 14, y0 + 48), QPointF(cx - 24, y0 + 60),
                                            QPointF(cx - 28 + knees, y0 + 82),
                                            QPointF(cx - 24 + knees, y0 + 92),
                                            QPointF(cx + 24 + knees, y0 + 92),
                                            QPointF(cx + 28 + knees, y0 + 82),
                                            QPointF(cx + 24, y0 + 60), QPointF(cx + 14, y0 + 48)});
    // The skirt is painted after the lower legs, so it covers their tops at the knees.
    form(p, rng, skirt, dress, 10, ink, 3.5, 40);
    // Folds across the lap.
    for (int i = 0; i < 3; ++i)
        Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(cx - 16 + i * 12 + knees * 0.5, y0 + 66),
                                            QPointF(cx - 10 + i * 12 + knees, y0 + 90), 0.2),
                           dress.darker(135), 2.0, 4, 10);
    // The bodice follows, overlapping the skirt at the waist, with a V dipping to y0 + 25 at the
    // neckline.
    const QPainterPath bodice = smoothShape({QPointF(cx - 20, y0 + 17), QPointF(cx - 7, y0 + 14),
                                             QPointF(cx, y0 + 25), QPointF(cx + 7, y0 + 14),
                                             QPointF(cx + 20, y0 + 17), QPointF(cx + 16, y0 + 34),
                                             QPointF(cx + 13, y0 + 52), QPointF(cx - 13, y0 + 52),
                                             QPointF(cx - 16, y0 + 34)});
    form(p, rng, bodice, dress, 80, ink, 3.0, 40);
    // Arms: sleeves to the elbow, forearms crossing to the hands on the lap.
    for (double side : {-1.0, 1.0}) {
        const QPointF shoulder(cx + side * 18, y0 + 19);
        const QPointF elbow(cx + side * 22, y0 + 46);
        // The hands meet near the centre line, shifted by 0.6 times knees, so they rest on the
        // lap.
        const QPointF hand(cx + side * 5 + knees * 0.6, y0 + 66);
        limb(p, rng, {shoulder, shoulder + QPointF(side * 4, 12), elbow}, dress, 8);
        limb(p, rng, {elbow, elbow + QPointF(-side * 4, 12), hand}, skin, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(hand, 3.2, 2.6);
    }
    // The head is painted last, so it sits over the neck and shoulders.
    hairAndFace(p, rng, QPointF(cx, y0), 11, skin, hair, style, turn);
}

void window(QPainter& p, QRandomGenerator& rng, const QRectF& frame)
{
    QPainterPath glass;
    glass.addRect(frame);
    // The glass is filled pale blue and then lit by a warm glow a little below and left of its
    // centre.
    Kit::paintRegion(p, rng, glass, QColor(120, 170, 220), 0, 4, 30, 20);
    Kit::glow(p, frame.center() + QPointF(-6, 10), frame.width() * 0.5, QColor(255, 250, 220, 140));
    // The glazing bars are straight dabs (bend 0): one vertical at the centre and one horizontal
    // at 45% of the height.
    Kit::bristleStroke(p, rng, Kit::dab(rng, frame.topLeft() + QPointF(frame.width() / 2, 0),
                                        frame.bottomLeft() + QPointF(frame.width() / 2, 0), 0.0),
                       QColor(250, 246, 236), 3, 5);
    Kit::bristleStroke(p, rng, Kit::dab(rng, frame.topLeft() + QPointF(0, frame.height() * 0.45),
                                        frame.topRight() + QPointF(0, frame.height() * 0.45), 0.0),
                       QColor(250, 246, 236), 3, 5);
    // The frame is a bristle stroke along the glass rectangle's own path, with almost no ragged
    // ends.
    Kit::bristleStroke(p, rng, glass, QColor(250, 246, 236), 4, 6, 10, 0.02);
}

} // namespace

QImage ondira()
{
    // A 354×260 picture on deep blue; seed 1450 fixes every random choice that follows.
    const int w = 354, h = 260;
    QImage image = Kit::canvas(w, h, QColor(30, 56, 130));
    QPainter p(&image);
    Kit::prepare(p);
    QRandomGenerator rng(1450);
    // Three grounds: the whole canvas, a lighter band at the top and a darker band at the bottom,
    // the bands 20 wider on each side so strokes run past the edges.
    loosePaint(p, rng, QRectF(0, 0, w, h), QColor(32, 62, 142), 25, 9, 360, 26);
    loosePaint(p, rng, QRectF(-20, -20, w + 40, 130), QColor(78, 118, 196), 10, 8, 90, 24);
    loosePaint(p, rng, QRectF(-20, 200, w + 40, 80), QColor(22, 40, 100), 0, 9, 60, 16);
    // A wide warm glow behind the figure and a pale one behind the scales.
    Kit::glow(p, QPointF(170, 150), 170, 100, QColor(230, 180, 90, 80));
    Kit::glow(p, QPointF(262, 80), 80, QColor(255, 250, 230, 70));

    // The scales, hung from a post behind the figure.
    const QColor ochre(214, 158, 56);
    const QPointF postTop(262, 24), postFoot(264, 168);
    // The post is painted twice, a wider dark pass with a narrower ochre pass over it; the beam
    // follows.
    Kit::bristleStroke(p, rng, Kit::dab(rng, postTop, postFoot, 0.01), ochre.darker(150), 8, 8);
    Kit::bristleStroke(p, rng, Kit::dab(rng, postTop, postFoot, 0.01), ochre, 5, 8);
    Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(200, 46), QPointF(326, 38), 0.02), ochre, 5, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(ochre.lighter(120));
    p.drawEllipse(QPointF(263, 42), 5, 5);
    for (const QPointF& end : {QPointF(202, 46), QPointF(324, 38)}) {
        // The pans hang 64 below the left end and 54 below the right. The x < 260 test picks the
        // left end, so the pans hang almost level although the beam rises from y 46 to 38.
        const QPointF pan = end + QPointF(0, end.x() < 260 ? 64 : 54);
        p.setPen(QPen(QColor(240, 220, 160), 1.0));
        p.drawLine(end, pan + QPointF(-18, 0));
        p.drawLine(end, pan + QPointF(18, 0));
        // Each bowl is a closed quadratic 40 wide whose curve dips 9 below the pan point, half its
        // control offset of 18.
        QPainterPath bowl(pan + QPointF(-20, 0));
        bowl.quadTo(pan + QPointF(0, 18), pan + QPointF(20, 0));
        bowl.closeSubpath();
        form(p, rng, bowl, ochre, 0, QColor(110, 70, 20), 3, 16);
    }

    // The wing: a curved leading edge from the shoulder up to the wrist, with
    // the flight feathers hanging from it, longest at the tip.
    const QColor white(244, 240, 226);
    QPainterPath edge(QPointF(132, 150));
    edge.cubicTo(QPointF(128, 96), QPointF(112, 52), QPointF(64, 30));
    // Feathers are painted from the wrist (i 18, t 1) back toward the shoulder, so the shorter
    // inner ones overlap the longer ones.
    for (int i = 18; i >= 0; --i) {
        const double t = 0.12 + 0.88 * i / 18.0;
        const QPointF base = edge.pointAtPercent(t);
        // The angle falls from about 224° near the shoulder to 194° at the wrist, while the length
        // grows from about 31 to 104 units.
        const double a = (228 - 34 * t) * M_PI / 180.0;
        const double length = 26 + 78 * std::pow(t, 1.3);
        const QPointF tip = base + QPointF(std::cos(a) * length, -std::sin(a) * length);
        // Every fifth feather (i 4, 9 and 14) is light ochre. The rest mix white toward pale blue
        // by 0, 0.3 or 0.6 as i % 3 cycles.
        const QColor c = (i % 5 == 4) ? ochre.lighter(125)
                                      : Kit::mix(white, QColor(190, 204, 236), (i % 3) * 0.3);
        QPainterPath feather(tip);
        feather.quadTo((tip + base) / 2 + QPointF(4, 3), base);
        // A wider, translucent dark pass under each feather separates it from its neighbours.
        Kit::bristleStroke(p, rng, feather, QColor(26, 36, 90, 190), 12, 6, 10);
        Kit::bristleStroke(p, rng, feather, c, 9, 12, 14);
    }
    // The leading edge is painted after the feathers, covering their roots, with a white highlight
    // shifted one unit up-left.
    Kit::bristleStroke(p, rng, edge, QColor(200, 150, 70), 10, 12, 14);
    Kit::bristleStroke(p, rng, edge.translated(-1, -1), white, 6, 8, 10);

    // The figure lies on her side, propped on one elbow, draped from the hips.
    const QColor skin(236, 194, 140);
    const QColor hairColour(150, 92, 30);
    // Hair strands fall behind the head and are painted before the body and face.
    for (int i = 0; i < 5; ++i)
        Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(96 + i * 2, 124), QPointF(80 + i * 4, 168 + i * 2), 0.3),
                           hairColour, 6, 8, 16);
    // The arm behind the body comes first, so the body shape covers its lower end.
    limb(p, rng, {QPointF(104, 136), QPointF(106, 146), QPointF(112, 156)}, skin, 8);
    const QPainterPath body = smoothShape({QPointF(104, 154), QPointF(124, 150),
                                           QPointF(150, 162), QPointF(176, 168),
                                           QPointF(208, 154), QPointF(256, 170),
                                           QPointF(292, 178), QPointF(332, 192),
                                           QPointF(330, 206), QPointF(256, 206),
                                           QPointF(196, 206), QPointF(140, 200),
                                           QPointF(100, 204)});
    form(p, rng, body, skin, -10, QColor(120, 70, 30), 4, 50);
    Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(124, 186), QPointF(160, 194), 0.2),
                       QColor(190, 130, 80, 160), 5, 6);
    const QPainterPath drapery = smoothShape({QPointF(178, 166), QPointF(212, 150),
                                              QPointF(262, 166), QPointF(338, 190),
                                              QPointF(326, 210), QPointF(250, 212),
                                              QPointF(172, 208)});
    // The drapery covers the body from the hips down and gets its own fold strokes next.
    form(p, rng, drapery, white, -8, QColor(40, 50, 110), 4, 70);
    for (int i = 0; i < 6; ++i)
        Kit::bristleStroke(p, rng,
                           Kit::dab(rng, QPointF(188 + i * 24, 208), QPointF(214 + i * 24, 168 + i * 4), 0.25),
                           QColor(140, 160, 210), 2.2, 4);
    // Propping arm, and the other arm resting along her side.
    limb(p, rng, {QPointF(110, 158), QPointF(94, 178), QPointF(98, 200)}, skin, 9);
    // The forearm continues from the propping elbow at (98, 200); the third limb is the arm along
    // her side.
    limb(p, rng, {QPointF(98, 200), QPointF(114, 204), QPointF(136, 202)}, skin, 7);
    limb(p, rng, {QPointF(126, 158), QPointF(156, 172), QPointF(196, 172)}, skin, 7);
    // The head is painted last, with radius 13, style 0 and turn 0.6.
    hairAndFace(p, rng, QPointF(104, 126), 13, skin, hairColour, 0, 0.6);

    // The sword lies below, across the whole width.
    QPainterPath blade;
    // The blade is a long polygon that narrows to a point at x 332.
    blade.moveTo(76, 228);
    blade.lineTo(318, 222);
    blade.lineTo(332, 225);
    blade.lineTo(318, 229);
    blade.lineTo(76, 236);
    blade.closeSubpath();
    form(p, rng, blade, QColor(214, 224, 244), 1, QColor(30, 40, 90), 2.5, 30);
    p.setPen(QPen(Qt::white, 1.2));
    // A white line along the middle of the blade gives it a shine.
    p.drawLine(QPointF(80, 230.5), QPointF(316, 224.5));
    // Crossguard, then grip toward the left, then the round pommel at x 42.
    Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(72, 214), QPointF(75, 250), 0.0), ochre, 7, 8);
    Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(46, 233), QPointF(71, 232), 0.0), ochre.darker(150), 7, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(ochre);
    p.drawEllipse(QPointF(42, 233), 5.5, 5.5);
    // The painter is ended before canvasTexture rewrites the image's pixels.
    p.end();
    Kit::canvasTexture(image, 51, 7);
    return image;
}

QImage ilvana()
{
    // A 288×223 picture on pink; seed 3210 fixes the random choices.
    const int w = 288, h = 223;
    QImage image = Kit::canvas(w, h, QColor(206, 160, 140));
    QPainter p(&image);
    Kit::prepare(p);
    QRandomGenerator rng(3210);
    // The wall ground stops at y 190, where the floor band begins.
    loosePaint(p, rng, QRectF(0, 0, w, 190), QColor(210, 164, 142), 80, 6, 260, 18);
    // Wallpaper of small painted flowers.
    for (int i = 0; i < 34; ++i) {
        // There are 34 flowers in the top 110 rows, each made of five petal dabs 72° apart, varied
        // by ±0.2 radians.
        const QPointF c(Kit::uniform(rng, 0, w), Kit::uniform(rng, 0, 110));
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + Kit::uniform(rng, -0.2, 0.2);
            Kit::bristleStroke(p, rng, Kit::dab(rng, c, c + QPointF(std::cos(a), std::sin(a)) * 5, 0.2),
                               QColor(176, 104, 110), 2.5, 4, 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 150, 90));
        p.drawEllipse(c, 1.5, 1.5);
    }
    // The window is painted over the wallpaper in the upper left corner.
    window(p, rng, QRectF(12, 12, 54, 64));
    // The floor band, with a warm glow on it near the left.
    loosePaint(p, rng, QRectF(-10, 180, w + 20, 60), QColor(118, 62, 42), 0, 6, 90, 20);
    Kit::glow(p, QPointF(50, 200), 90, 20, QColor(255, 210, 160, 60));

    const QColor skinA(238, 196, 160), skinB(226, 180, 140), skinC(240, 204, 172);
    // The woman behind, in green, before the sofa hides her from the waist.
    const double sx = 148, sy = 46;
    // The standing woman's torso ends at sy + 60; the sofa back painted later hides it from about
    // the waist down.
    const QPainterPath standing = smoothShape({QPointF(sx - 21, sy + 18), QPointF(sx - 7, sy + 14),
                                               QPointF(sx, sy + 24), QPointF(sx + 7, sy + 14),
                                               QPointF(sx + 21, sy + 18), QPointF(sx + 18, sy + 60),
                                               QPointF(sx - 18, sy + 60)});
    p.setPen(Qt::NoPen);
    p.setBrush(skinC.darker(115));
    // Her neck, covered at its ends by the head and torso.
    p.drawRect(QRectF(sx - 3.5, sy + 8, 7, 10));
    form(p, rng, standing, QColor(44, 150, 80), 80, QColor(10, 50, 24), 3, 40);
    // Her left arm hangs at her side; the right arm is painted after the seated women so it lies
    // over them.
    limb(p, rng, {QPointF(sx - 19, sy + 20), QPointF(sx - 26, sy + 34), QPointF(sx - 24, sy + 48)},
         QColor(44, 150, 80), 8);
    // Style 1 gives her a bun; turn -0.4 faces her left.
    hairAndFace(p, rng, QPointF(sx, sy), 11, skinC, QColor(70, 36, 16), 1, -0.4);

    // The sofa.
    const QColor sofa(62, 56, 128);
    // The sofa back is a five-point closed curve whose top rises to about y 82 in the middle.
    const QPainterPath back = smoothShape({QPointF(24, 146), QPointF(22, 96), QPointF(146, 82),
                                           QPointF(266, 96), QPointF(264, 146)});
    form(p, rng, back, sofa, 0, QColor(20, 16, 50), 5, 80);
    // A dark vertical dab marks the seam between the two back cushions.
    Kit::bristleStroke(p, rng, Kit::dab(rng, QPointF(146, 90), QPointF(146, 140), 0.05),
                       sofa.darker(150), 3, 5);
    QPainterPath seat;
    // The seat is a rounded 260×42 block painted over the lower edge of the back.
    seat.addRoundedRect(QRectF(14, 140, 260, 42), 10, 10);
    form(p, rng, seat, sofa.lighter(118), 0, QColor(20, 16, 50), 5, 70);
    // The arms at both ends are painted over the seat.
    for (const QRectF& arm : {QRectF(4, 110, 34, 76), QRectF(250, 110, 34, 76)}) {
        QPainterPath a;
        a.addRoundedRect(arm, 14, 14);
        form(p, rng, a, sofa.darker(110), 90, QColor(20, 16, 50), 5, 30);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 22, 14));
    // Two short legs below the seat.
    p.drawRect(QRectF(24, 184, 6, 12));
    p.drawRect(QRectF(258, 184, 6, 12));

    // The seated women have their heads at (88, 76) and (204, 74). The first has style 0 and knees
    // -3; the second has long hair (style 2) and knees 4.
    seatedWoman(p, rng, 88, 76, QColor(244, 132, 32), skinA, QColor(36, 24, 18), 0, -3, 0.5);
    seatedWoman(p, rng, 204, 74, QColor(208, 32, 40), skinB, QColor(120, 56, 22), 2, 4, -0.5);
    // The standing woman's hand on her friend's shoulder.
    limb(p, rng, {QPointF(sx + 19, sy + 20), QPointF(sx + 32, sy + 36), QPointF(186, 92)},
         QColor(44, 150, 80), 8);
    // The standing woman's arm ends at (186, 92), which is close to the second woman's shoulder at
    // cx - 18, y0 + 19, or (186, 93); the hand covers that joint.
    p.setPen(Qt::NoPen);
    p.setBrush(skinC);
    p.drawEllipse(QPointF(188, 93), 4, 3);

    // Soft light at the upper left and a dark glow in the lower right corner, over everything
    // painted so far.
    Kit::glow(p, QPointF(40, 40), 140, 110, QColor(255, 240, 200, 50));
    Kit::glow(p, QPointF(280, 220), 120, 80, QColor(20, 0, 30, 70));
    p.end();
    // The painter is ended before the texture; seed 52 and strength 7.
    Kit::canvasTexture(image, 52, 7);
    return image;
}

QImage arranhado()
{
    const int w = 300, h = 188;
    // Starts from a transparent canvas, but the loop below sets every pixel to an opaque colour.
    QImage image = Kit::canvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // fbm with scale 60 and 4 octaves gives n in 0..1, which blends between near black and
            // dark olive for a mottled ground.
            const double n = Kit::fbm(x, y, 606, 60, 4);
            image.setPixelColor(x, y, Kit::mix(QColor(10, 12, 8), QColor(40, 44, 22), n));
        }
    // The plants go on a separate transparent layer, so it can be blurred into a glow before it is
    // composited.
    QImage strokes = Kit::canvas(w, h);
    QPainter p(&strokes);
    Kit::prepare(p);
    QRandomGenerator rng(808);
    const QColor yellow(250, 230, 80), green(130, 230, 70), lime(200, 250, 120);
    // Each plant gives its root x, height, lean and colour.
    const struct { double x, height, lean; QColor colour; } plants[] = {
        {30, 120, 20, green},  {62, 160, 35, yellow}, {96, 110, -20, lime},
        {128, 170, 10, yellow}, {160, 130, 40, green}, {196, 150, -30, yellow},
        {226, 100, 25, lime},  {256, 140, -15, green}, {282, 90, -30, yellow},
    };
    for (const auto& plant : plants)
        scratchedPlant(p, rng, QPointF(plant.x, h + 4), plant.height, plant.lean, plant.colour);
    p.end();

    QPainter onto(&image);
    Kit::prepare(onto);
    // Screen mode only lightens, so the blurred copies add a halo: radius 4 gives a wide glow and
    // radius 1 a tight one. The sharp strokes then go on top with normal blending.
    onto.setCompositionMode(QPainter::CompositionMode_Screen);
    onto.drawImage(0, 0, Kit::blurred(strokes, 4));
    onto.drawImage(0, 0, Kit::blurred(strokes, 1));
    onto.setCompositionMode(QPainter::CompositionMode_SourceOver);
    onto.drawImage(0, 0, strokes);
    // The scratches use the rng after all the plants, so any change to the plants moves them too.
    scratches(onto, rng, QRectF(0, 0, w, h), 160, 70);

    QFont hand = Kit::font(QStringLiteral("Liberation Serif"), 13, false, true);
    // A signature in 13-pixel italic serif, centred 32 from the right edge and 9 above the bottom,
    // with a light underline rising one pixel from left to right.
    Kit::lettering(onto, QPointF(w - 32, h - 9), QStringLiteral("Ilmar '97"), hand,
                   QColor(230, 220, 160, 220));
    onto.setPen(QPen(QColor(230, 220, 160, 160), 0.8));
    onto.drawLine(QPointF(w - 60, h - 6.5), QPointF(w - 6, h - 7.5));
    return image;
}

QImage gervo()
{
    // A 484×309 picture on a cream canvas; seed 4840 fixes the random choices.
    const int w = 484, h = 309;
    QImage image = Kit::canvas(w, h, QColor(238, 230, 210));
    QPainter p(&image);
    Kit::prepare(p);
    QRandomGenerator rng(4840);
    // A pale ground in broad strokes, then coloured washes, then a second loose layer at -30°.
    loosePaint(p, rng, QRectF(0, 0, w, h), QColor(236, 226, 204), 30, 14, 160, 10);
    const QColor red(208, 34, 30), yellow(246, 204, 40), green(38, 140, 64), dark(30, 28, 26);
    // Thin washes first, so the strokes sit on colour rather than bare canvas.
    Kit::glow(p, QPointF(120, 90), 170, 110, QColor(246, 204, 40, 70));
    Kit::glow(p, QPointF(380, 230), 160, 110, QColor(38, 140, 64, 60));
    Kit::glow(p, QPointF(300, 80), 140, 90, QColor(208, 34, 30, 50));
    loosePaint(p, rng, QRectF(0, 0, w, h), QColor(238, 214, 170), -30, 10, 120, 20);
    struct Sweep {
        QPointF a, c1, c2, b;
        QColor colour;
        double width;
    };
    // Each sweep is a cubic curve from a to b through c1 and c2; several ends lie outside the
    // image, so strokes run off the edges.
    const Sweep sweeps[] = {
        {{-20, 250}, {120, 120}, {260, 300}, {500, 140}, yellow, 70},
        {{40, 40}, {160, 10}, {240, 140}, {420, 60}, red, 56},
        {{300, 320}, {320, 200}, {420, 220}, {480, -10}, green, 46},
        {{-10, 120}, {80, 170}, {150, 60}, {250, 110}, green, 34},
        {{200, 280}, {260, 230}, {330, 260}, {400, 200}, red, 40},
        {{120, -20}, {150, 80}, {110, 200}, {170, 320}, yellow, 30},
        {{330, 30}, {370, 90}, {450, 70}, {490, 130}, yellow, 26},
        {{20, 300}, {60, 250}, {90, 280}, {140, 230}, red, 26},
    };
    for (const Sweep& s : sweeps) {
        QPainterPath path(s.a);
        path.cubicTo(s.c1, s.c2, s.b);
        // Each sweep is painted in three passes: a slightly wider darker base, the main colour,
        // and a lighter highlight. The bristle counts go up to 40 for these broad strokes.
        Kit::bristleStroke(p, rng, path, s.colour.darker(130), s.width * 1.05, 26, 20, 0.3);
        Kit::bristleStroke(p, rng, path, s.colour, s.width, 40, 26, 0.4);
        // The highlight is shifted up-left by 12% and 15% of the width and is 40% as wide; width
        // 70 gives an offset of (-8.4, -10.5) and a highlight 28 wide.
        Kit::bristleStroke(p, rng, path.translated(-s.width * 0.12, -s.width * 0.15),
                           s.colour.lighter(130), s.width * 0.4, 14, 16, 0.45);
    }
    // Quick dark gestures and flecks over the colour.
    for (int i = 0; i < 7; ++i) {
        // Seven dark gestures start at least 20 in from the edges and end up to 120 away sideways
        // and 60 vertically.
        const QPointF a(Kit::uniform(rng, 20, w - 20), Kit::uniform(rng, 20, h - 20));
        const QPointF b = a + QPointF(Kit::uniform(rng, -120, 120), Kit::uniform(rng, -60, 60));
        Kit::bristleStroke(p, rng, Kit::dab(rng, a, b, 0.4), dark, Kit::uniform(rng, 3, 7), 6, 10);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        // The 90 flecks cycle red, yellow and green by i % 3, giving 30 of each, all
        // colour-jittered.
        const QColor c = (i % 3 == 0) ? red : (i % 3 == 1) ? yellow : green;
        p.setBrush(Kit::jitter(rng, c, 20));
        // Separate radii from 0.8 to 3 make the flecks slightly elliptical.
        p.drawEllipse(QPointF(Kit::uniform(rng, 0, w), Kit::uniform(rng, 0, h)),
                      Kit::uniform(rng, 0.8, 3.0), Kit::uniform(rng, 0.8, 3.0));
    }
    p.end();
    // Strength 12 gives a coarser canvas than the 7 used for ondira and ilvana.
    Kit::canvasTexture(image, 53, 12);
    return image;
}

} // namespace Scenes
