/*
 * Paints the five product pictures of the software catalogue. Each cover function paints a flat
 * 240 by 300 cover, and productShot sets that cover on the front of a box seen in perspective: a
 * blurred, darkened copy of the cover serves as backdrop, the spine is shaded in the product's
 * colour and carries its name, and a floor shadow and a faint reflection sit below. Covers with
 * random details draw from a QRandomGenerator seeded with a fixed number, so each picture comes
 * out the same on every run. The public functions pair each cover with its spine colour and name.
 */
#include "Artwork.h"
#include "Kit.h"
#include "Scenes.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The cover size is shared by every cover, by coverTitle's centring and by the quads productShot
// maps the cover through.
const int coverWidth = 240;
const int coverHeight = 300;
const QString sans = QStringLiteral("Liberation Sans");

// The product's name across the top of its cover, with a short line under it.
void coverTitle(QPainter& p, const QString& name, const QString& line, const QBrush& fill,
                const QColor& outline, const QColor& lineColour)
{
    // Both lines are centred on x 120, the cover's middle: the name at y 56 with a 3-pixel outline
    // and a shadow moved (2, 3), the short line at y 78.
    const QFont big = Kit::font(sans, 40, true);
    Kit::lettering(p, QPointF(coverWidth / 2.0, 56), name, big, fill, outline, 3.0, QPointF(2, 3),
                   QColor(0, 0, 0, 120));
    Kit::lettering(p, QPointF(coverWidth / 2.0, 78), line, Kit::font(sans, 15, true), lineColour);
}

// Seen a little from the right: the front recedes to the left, the spine
// shows on the right.
QImage productShot(const QImage& cover, const QColor& spine, const QString& name)
{
    const int w = 546, h = 369;
    QImage image = Kit::canvas(w, h, Qt::black);
    QPainter p(&image);
    Kit::prepare(p);
    // Backdrop: the cover itself, enlarged, blurred and dimmed.
    const QImage haze = Kit::blurred(cover.scaled(w / 2, h / 2, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation), 9);
    p.drawImage(QRectF(0, 0, w, h), haze);
    QRadialGradient vignette(QPointF(w * 0.48, h * 0.45), w * 0.7);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 60));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 210));
    p.fillRect(image.rect(), vignette);
    QLinearGradient floor(0, h * 0.8, 0, h);
    floor.setColorAt(0.0, QColor(0, 0, 0, 0));
    floor.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(image.rect(), floor);

    // The front's left edge at x 166 is 264 tall (42 to 306) and its right edge at x 372 is 306
    // tall (24 to 330), so the right side looks nearer and the face recedes to the left. The side
    // narrows again towards x 414, receding to the right.
    const QPolygonF front{QPointF(166, 42), QPointF(372, 24), QPointF(372, 330), QPointF(166, 306)};
    const QPolygonF side{QPointF(372, 24), QPointF(414, 44), QPointF(414, 304), QPointF(372, 330)};
    const QPolygonF flat{QPointF(0, 0), QPointF(coverWidth, 0), QPointF(coverWidth, coverHeight),
                         QPointF(0, coverHeight)};
    QTransform onFront;
    // quadToQuad maps the cover's corners, in the order top left, top right, bottom right, bottom
    // left, onto the front's corners in the same order; drawing the cover at (0, 0) through this
    // transform puts it on the box.
    QTransform::quadToQuad(flat, front, onFront);

    // Shadow on the floor and a faint reflection of the front.
    Kit::glow(p, QPointF(300, 322), 150, 16, QColor(0, 0, 0, 170));
    p.save();
    QTransform reflect;
    // The target quad shares the front's bottom corners and lies below them, each top corner
    // pushed down by the height of that edge (306 + 264 and 330 + 306), so the reflection hangs
    // beneath the box.
    QTransform::quadToQuad(flat, QPolygonF{QPointF(166, 306 + 264), QPointF(372, 330 + 306),
                                           QPointF(372, 330), QPointF(166, 306)}, reflect);
    // The clip keeps the reflection below y 300, and 0.18 opacity keeps it faint; the gradient
    // after restore darkens it further towards the bottom.
    p.setClipRect(QRectF(0, 300, w, h));
    p.setTransform(reflect);
    p.setOpacity(0.18);
    p.drawImage(0, 0, cover.mirrored(false, true));
    p.restore();
    QLinearGradient fadeOut(0, 306, 0, h);
    fadeOut.setColorAt(0.0, QColor(0, 0, 0, 0));
    fadeOut.setColorAt(0.5, QColor(0, 0, 0, 140));
    fadeOut.setColorAt(1.0, QColor(0, 0, 0, 200));
    p.fillRect(QRectF(150, 306, 280, h - 306), fadeOut);

    p.save();
    p.setTransform(onFront);
    p.drawImage(0, 0, cover);
    // Light falls on the box from the front left.
    QLinearGradient light(0, 0, coverWidth, coverHeight);
    light.setColorAt(0.0, QColor(255, 255, 255, 60));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillRect(QRectF(0, 0, coverWidth, coverHeight), light);
    p.restore();

    QLinearGradient spineShade(372, 0, 414, 0);
    spineShade.setColorAt(0.0, spine);
    // darker(190) takes the far end of the spine to roughly half the brightness of the product
    // colour.
    spineShade.setColorAt(1.0, spine.darker(190));
    p.setPen(Qt::NoPen);
    p.setBrush(spineShade);
    p.drawPolygon(side);
    // The name runs down the spine.
    QTransform onSide;
    const QPolygonF strip{QPointF(0, 0), QPointF(coverHeight, 0), QPointF(coverHeight, 42),
                          QPointF(0, 42)};
    // A 300 by 42 strip is mapped so that its length runs down the spine's outer edge from (414,
    // 44) to (414, 304) and its height runs back towards x 372. The name, centred on the strip at
    // (150, 30), therefore reads from top to bottom.
    QTransform::quadToQuad(strip, QPolygonF{QPointF(414, 44), QPointF(414, 304), QPointF(372, 330),
                                             QPointF(372, 24)},
                           onSide);
    p.save();
    p.setTransform(onSide);
    Kit::lettering(p, QPointF(coverHeight / 2.0, 30), name, Kit::font(sans, 24, true),
                   QColor(255, 255, 255, 230));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    // A light line on the edge the front shares with the spine marks the box's nearest corner
    // before the dark outlines go round both faces.
    p.drawLine(front[1], front[2]);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawPolygon(front);
    p.drawPolygon(side);
    return image;
}

void thumbnail(QPainter& p, QRandomGenerator& rng, const QRectF& r, int kind)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white border is drawn before the clip is set, so it stays 3 pixels wide round the
    // picture.
    p.drawRect(r.adjusted(-3, -3, 3, 3));
    p.setClipRect(r);
    // Kinds 0 to 4 each get their own picture and any other kind gets colour stripes;
    // coverFundalia passes 0 to 5, so the sixth thumbnail is the stripes.
    switch (kind) {
    case 0: {
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0.0, QColor(250, 120, 60));
        sky.setColorAt(0.6, QColor(240, 200, 90));
        sky.setColorAt(1.0, QColor(60, 40, 90));
        p.fillRect(r, sky);
        p.setBrush(QColor(255, 240, 200));
        // The sun sits at 60% of the height, and the dark ground from 72% down covers its lower
        // part; the ground rectangle runs past the bottom but is clipped.
        p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.6), r.width() * 0.18,
                      r.width() * 0.18);
        p.setBrush(QColor(40, 20, 60));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.72, r.width(), r.height()));
        break;
    }
    case 1: {
        p.fillRect(r, QColor(20, 40, 110));
        // Like kinds 1 and 4, this draws from the shared generator, so the number of random calls
        // here shifts every value drawn after it.
        for (int i = 0; i < 8; ++i)
            Kit::glow(p, QPointF(Kit::uniform(rng, r.left(), r.right()), Kit::uniform(rng, r.top(), r.bottom())),
                      Kit::uniform(rng, 6, 16), Kit::jitter(rng, QColor(120, 200, 255, 200), 60));
        break;
    }
    case 2: {
        p.fillRect(r, QColor(30, 120, 70));
        for (int i = 0; i < 6; ++i) {
            // Six waves at heights i * height / 5 for i 0 to 5, so the top and bottom edges get
            // one each; the control points 14 above and 14 below make each an S-curve.
            QPainterPath wave(QPointF(r.left(), r.top() + i * r.height() / 5));
            wave.cubicTo(r.left() + r.width() * 0.3, r.top() + i * r.height() / 5 - 14,
                         r.left() + r.width() * 0.7, r.top() + i * r.height() / 5 + 14, r.right(),
                         r.top() + i * r.height() / 5);
            p.setPen(QPen(QColor(140, 230, 120, 180), 5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        break;
    }
    case 3: {
        QConicalGradient swirl(r.center(), 0);
        swirl.setColorAt(0.0, QColor(255, 60, 120));
        swirl.setColorAt(0.33, QColor(255, 200, 40));
        swirl.setColorAt(0.66, QColor(80, 120, 255));
        swirl.setColorAt(1.0, QColor(255, 60, 120));
        p.fillRect(r, swirl);
        Kit::glow(p, r.center(), r.width() * 0.4, QColor(255, 255, 255, 170));
        break;
    }
    case 4: {
        p.fillRect(r, QColor(10, 10, 30));
        p.setBrush(Qt::white);
        for (int i = 0; i < 30; ++i)
            p.drawEllipse(QPointF(Kit::uniform(rng, r.left(), r.right()), Kit::uniform(rng, r.top(), r.bottom())),
                          0.8, 0.8);
        Kit::glow(p, r.topRight(), r.width() * 0.5, QColor(200, 100, 255, 160));
        break;
    }
    default: {
        for (int i = 0; i < 6; ++i)
            p.fillRect(QRectF(r.left() + i * r.width() / 6, r.top(), r.width() / 6 + 1, r.height()),
                       QColor::fromHsv(i * 50, 160, 240));
        break;
    }
    }
    p.restore();
}

QImage coverFundalia()
{
    QImage cover = Kit::canvas(coverWidth, coverHeight);
    QPainter p(&cover);
    Kit::prepare(p);
    QLinearGradient ground(0, 0, 0, coverHeight);
    ground.setColorAt(0.0, QColor(60, 20, 90));
    ground.setColorAt(1.0, QColor(16, 8, 40));
    p.fillRect(cover.rect(), ground);
    Kit::glow(p, QPointF(120, 190), 130, QColor(255, 120, 200, 90));
    QRandomGenerator rng(5460);
    // Two rows of three thumbnails; the angles tilt each one differently so the pile looks
    // scattered.
    const struct { double x, y, angle; } spots[] = {
        {28, 100, -12}, {92, 96, 4}, {156, 102, 14}, {40, 184, 8}, {104, 190, -6}, {166, 186, -14},
    };
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(spots[i].x + 24, spots[i].y + 36);
        p.rotate(spots[i].angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        // The shadow rectangle sits 4 right and 6 down from the thumbnail's (-28, -36) corner and
        // is 4 taller, so it shows below and to the right.
        p.drawRect(QRectF(-24, -30, 56, 74));
        thumbnail(p, rng, QRectF(-28, -36, 56, 70), i);
        p.restore();
    }
    // The gradient runs across x 40 to 200, about the width of the title, so all three colours
    // show in the lettering.
    QLinearGradient rainbow(40, 0, 200, 0);
    rainbow.setColorAt(0.0, QColor(255, 210, 60));
    rainbow.setColorAt(0.5, QColor(255, 110, 160));
    rainbow.setColorAt(1.0, QColor(110, 200, 255));
    coverTitle(p, QStringLiteral("Fundalia"), QStringLiteral("Fundos de ecrã"), rainbow,
               QColor(30, 10, 50), QColor(250, 230, 255));
    return cover;
}

QImage coverArmazex()
{
    QImage cover = Kit::canvas(coverWidth, coverHeight);
    QPainter p(&cover);
    Kit::prepare(p);
    QLinearGradient wall(0, 0, 0, coverHeight);
    wall.setColorAt(0.0, QColor(236, 226, 200));
    wall.setColorAt(1.0, QColor(190, 170, 130));
    p.fillRect(cover.rect(), wall);
    QRandomGenerator rng(5470);
    // Shelves with boxes.
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelves lie at y 130, 186 and 242, and each box stands on its shelf, its top at y minus
        // its height.
        const double y = 130 + shelf * 56;
        double x = 18;
        // Boxes are laid from x 18 with 3-pixel gaps while x is below 206, each cut so it ends by
        // x 222. For example, a box starting at 200 with width 35 is cut to 22 and ends at 222; x
        // becomes 238 and the row stops.
        while (x < 206) {
            const double bw = Kit::uniform(rng, 22, 40);
            const double bh = Kit::uniform(rng, 22, 44);
            const QRectF box(x, y - bh, std::min(bw, 222 - x), bh);
            QLinearGradient card(box.topLeft(), box.topRight());
            const QColor tone = Kit::jitter(rng, QColor(196, 150, 92), 16);
            card.setColorAt(0.0, tone.lighter(112));
            card.setColorAt(1.0, tone.darker(118));
            p.setPen(QPen(QColor(110, 76, 40), 0.8));
            p.setBrush(card);
            p.drawRect(box);
            p.setPen(QPen(QColor(226, 200, 150), 2.0));
            p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.top() + 8));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawRect(QRectF(box.left() + 4, box.bottom() - 12, box.width() * 0.5, 6));
            x += bw + 3;
        }
        QLinearGradient plank(0, y, 0, y + 8);
        plank.setColorAt(0.0, QColor(150, 90, 50));
        plank.setColorAt(1.0, QColor(80, 44, 20));
        p.fillRect(QRectF(10, y, 220, 8), plank);
    }
    // Two posts at x 10 and 224 hold the three planks, running from y 74 down to 272.
    p.fillRect(QRectF(10, 74, 6, 198), QColor(100, 60, 30));
    p.fillRect(QRectF(224, 74, 6, 198), QColor(100, 60, 30));

    // The open ledger in front.
    p.save();
    // The ledger is drawn around (120, 262) and turned 6 degrees anticlockwise; the dark shape
    // moved (4, 4) under its red cover is its shadow.
    p.translate(120, 262);
    p.rotate(-6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(QRectF(-78, -28, 160, 62), 4, 4);
    p.setBrush(QColor(120, 24, 30));
    p.drawRoundedRect(QRectF(-82, -32, 164, 62), 4, 4);
    for (int side : {-1, 1}) {
        // Side -1 gives the left page, from x -78, and side 1 the right, from x 1, leaving a
        // 2-pixel spine between them.
        const QRectF page(side < 0 ? -78 : 1, -30, 77, 56);
        p.setBrush(QColor(252, 248, 236));
        p.setPen(QPen(QColor(140, 130, 110), 0.6));
        p.drawRect(page);
        p.setPen(QPen(QColor(120, 160, 200), 0.6));
        for (double y = page.top() + 8; y < page.bottom(); y += 6)
            p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
        p.setPen(QPen(QColor(200, 80, 80), 0.6));
        p.drawLine(QPointF(page.left() + 20, page.top()), QPointF(page.left() + 20, page.bottom()));
        p.drawLine(QPointF(page.right() - 22, page.top()), QPointF(page.right() - 22, page.bottom()));
        p.setPen(QPen(QColor(40, 40, 80), 0.8));
        for (double y = page.top() + 13; y < page.bottom() - 4; y += 6)
            p.drawLine(QPointF(page.left() + 24, y), QPointF(page.left() + 24 + Kit::uniform(rng, 10, 28), y));
    }
    p.restore();

    QLinearGradient band(0, 0, 0, 92);
    band.setColorAt(0.0, QColor(30, 70, 130));
    band.setColorAt(1.0, QColor(14, 40, 84));
    // The band is painted after the shelves, covering their tops, so the title sits on plain
    // colour; the 3-pixel gold line at y 90 marks its lower edge.
    p.fillRect(QRectF(0, 0, coverWidth, 92), band);
    p.fillRect(QRectF(0, 90, coverWidth, 3), QColor(240, 180, 40));
    coverTitle(p, QStringLiteral("Armazex"), QStringLiteral("Gestão de stocks"), QColor(255, 255, 255),
               QColor(8, 20, 50), QColor(250, 210, 100));
    return cover;
}

QImage coverSitoteca()
{
    QImage cover = Kit::canvas(coverWidth, coverHeight);
    QPainter p(&cover);
    Kit::prepare(p);
    QLinearGradient ground(0, 0, coverWidth, coverHeight);
    ground.setColorAt(0.0, QColor(40, 140, 70));
    ground.setColorAt(1.0, QColor(10, 60, 36));
    p.fillRect(cover.rect(), ground);
    Kit::glow(p, QPointF(120, 200), 140, QColor(200, 255, 200, 70));
    // Cards fanned out, each with its globe.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(120, 300);
        // All five cards turn around (120, 300), the middle of the cover's bottom edge, from -32
        // to 32 degrees in steps of 16. Each card lies 140 to 200 above that point, so the cards
        // fan out in an arc.
        p.rotate(-32 + i * 16);
        const QRectF card(-44, -200, 88, 60);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(card.translated(3, 4), 4, 4);
        QLinearGradient paper(card.topLeft(), card.bottomLeft());
        paper.setColorAt(0.0, QColor(255, 253, 244));
        paper.setColorAt(1.0, QColor(226, 222, 206));
        p.setPen(QPen(QColor(60, 70, 80), 0.8));
        p.setBrush(paper);
        p.drawRoundedRect(card, 4, 4);
        p.setPen(QPen(QColor(210, 50, 50), 1.0));
        p.drawLine(QPointF(card.left() + 4, card.top() + 9), QPointF(card.right() - 4, card.top() + 9));
        Kit::globe(p, QPointF(card.left() + 20, card.top() + 33), 14, QColor(96, 168, 246),
                   QColor(14, 40, 130), QColor(255, 255, 255, 200), 0.9);
        p.setPen(QPen(QColor(150, 156, 164), 2.0, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(card.left() + 42, card.top() + 24 + k * 8),
                       QPointF(card.right() - 8 - (k == 2 ? 16 : 0), card.top() + 24 + k * 8));
        p.restore();
    }
    // The card box they came from.
    QLinearGradient box(0, 230, 0, 300);
    box.setColorAt(0.0, QColor(170, 110, 50));
    box.setColorAt(1.0, QColor(90, 50, 20));
    p.setPen(QPen(QColor(50, 24, 8), 1.0));
    p.setBrush(box);
    // The box is drawn after the cards, so it covers their lower ends and the point they turn
    // around.
    p.drawRect(QRectF(50, 232, 140, 70));
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(102, 252, 36, 18));
    coverTitle(p, QStringLiteral("Sitoteca"), QStringLiteral("Agenda de sites"), QColor(255, 255, 255),
               QColor(10, 40, 20), QColor(220, 255, 200));
    return cover;
}

void circuitBoard(QPainter& p, QRandomGenerator& rng, const QRectF& r)
{
    QLinearGradient board(r.topLeft(), r.bottomRight());
    board.setColorAt(0.0, QColor(30, 120, 60));
    board.setColorAt(1.0, QColor(10, 60, 30));
    p.fillRect(r, board);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        QPointF a(Kit::uniform(rng, r.left(), r.right()), Kit::uniform(rng, r.top(), r.bottom()));
        QPainterPath trace(a);
        for (int k = 0; k < 3; ++k) {
            const double step = Kit::uniform(rng, -50, 50);
            // Each trace takes three steps: diagonal down and right by half the step's size, then
            // horizontal by the step, then diagonal again; the pad is drawn at the end.
            a += (k % 2) ? QPointF(step, 0) : QPointF(std::abs(step) * 0.5, std::abs(step) * 0.5);
            trace.lineTo(a);
        }
        p.setPen(QPen(QColor(200, 170, 80, 200), 1.4));
        p.drawPath(trace);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 200, 120));
        p.drawEllipse(a, 2.2, 2.2);
        p.setBrush(Qt::NoBrush);
    }
    for (int i = 0; i < 5; ++i) {
        // The margins keep each 40 by 22 chip inside the board: left 10 to right 50, top 10 to
        // bottom 30.
        const QRectF chip(Kit::uniform(rng, r.left() + 10, r.right() - 50),
                          Kit::uniform(rng, r.top() + 10, r.bottom() - 30), 40, 22);
        p.setPen(QPen(QColor(200, 200, 200), 1.2));
        // Pins every 5 pixels stick out 3 above and 3 below; they are drawn before the body, which
        // then covers their inner ends.
        for (double x = chip.left() + 4; x < chip.right() - 2; x += 5) {
            p.drawLine(QPointF(x, chip.top() - 3), QPointF(x, chip.top()));
            p.drawLine(QPointF(x, chip.bottom()), QPointF(x, chip.bottom() + 3));
        }
        QLinearGradient body(chip.topLeft(), chip.bottomLeft());
        body.setColorAt(0.0, QColor(70, 70, 76));
        body.setColorAt(1.0, QColor(20, 20, 24));
        p.setPen(QPen(QColor(0, 0, 0), 0.8));
        p.setBrush(body);
        p.drawRect(chip);
    }
}

QImage coverVextro()
{
    QImage cover = Kit::canvas(coverWidth, coverHeight);
    QPainter p(&cover);
    Kit::prepare(p);
    QRandomGenerator rng(5480);
    circuitBoard(p, rng, QRectF(0, 0, coverWidth, coverHeight));
    // A translucent dark green wash quietens the board so the disc and the title stand out.
    p.fillRect(cover.rect(), QColor(0, 20, 10, 80));
    Scenes::compactDisc(p, QPointF(120, 190), 84, QColor(16, 70, 36));
    QLinearGradient band(0, 0, 0, 92);
    band.setColorAt(0.0, QColor(10, 30, 20, 230));
    band.setColorAt(1.0, QColor(10, 30, 20, 120));
    p.fillRect(QRectF(0, 0, coverWidth, 92), band);
    QLinearGradient gold(0, 20, 0, 56);
    gold.setColorAt(0.0, QColor(255, 250, 210));
    gold.setColorAt(1.0, QColor(230, 180, 60));
    coverTitle(p, QStringLiteral("Vextro"), QStringLiteral("Curso de Hardware"), gold, QColor(20, 30, 20),
               QColor(210, 250, 220));
    return cover;
}

QImage coverKalmo()
{
    QImage cover = Kit::canvas(coverWidth, coverHeight);
    QPainter p(&cover);
    Kit::prepare(p);
    const QImage scene = Scenes::orbit(coverHeight);
    // The x offset (240 - 300) / 2 = -30 centres a picture as wide as the cover is tall, cropping
    // 30 pixels on each side.
    p.drawImage(QPointF((coverWidth - coverHeight) / 2.0, 10), scene);
    QLinearGradient top(0, 0, 0, 110);
    top.setColorAt(0.0, QColor(2, 4, 14, 255));
    top.setColorAt(1.0, QColor(2, 4, 14, 0));
    p.fillRect(QRectF(0, 0, coverWidth, 110), top);
    QFont title = Kit::font(sans, 40, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    QLinearGradient steel(0, 20, 0, 56);
    steel.setColorAt(0.0, QColor(255, 255, 255));
    steel.setColorAt(0.48, QColor(190, 204, 230));
    steel.setColorAt(0.52, QColor(90, 110, 160));
    steel.setColorAt(1.0, QColor(200, 216, 250));
    // coverTitle is not used here because the title needs extra letter spacing; it is drawn 3 to
    // the right, half of the 6 added per letter. The sharp step between 0.48 and 0.52 gives the
    // letters a polished-metal line across their middle.
    Kit::lettering(p, QPointF(coverWidth / 2.0 + 3, 56), QStringLiteral("KALMO"), title, steel,
                   QColor(10, 16, 40), 3.0, QPointF(2, 3), QColor(0, 0, 0, 120));
    Kit::lettering(p, QPointF(coverWidth / 2.0, 78), QStringLiteral("Multimédia"),
                   Kit::font(sans, 15, true), QColor(170, 200, 255));
    return cover;
}

} // namespace

namespace Artwork {

QImage productFundalia()
{
    // Each spine colour is a shade of its cover's ground or band, so the box reads as one object.
    return productShot(coverFundalia(), QColor(120, 40, 150), QStringLiteral("Fundalia"));
}

QImage productArmazex()
{
    return productShot(coverArmazex(), QColor(30, 70, 130), QStringLiteral("Armazex"));
}

QImage productSitoteca()
{
    return productShot(coverSitoteca(), QColor(30, 120, 60), QStringLiteral("Sitoteca"));
}

QImage productVextro()
{
    return productShot(coverVextro(), QColor(20, 90, 50), QStringLiteral("Vextro"));
}

QImage productKalmo()
{
    return productShot(coverKalmo(), QColor(20, 36, 90), QStringLiteral("Kalmo"));
}

} // namespace Artwork
