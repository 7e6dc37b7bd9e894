/*
 * Paints two images with QPainter: a 560×300 farewell backdrop and an 82×77 logo. mist() fills the
 * backdrop pixel by pixel before any painting. handheld() draws a faded device onto that backdrop,
 * and it places Artwork::logo() on the device's screen, so logo() is also used inside
 * farewellBackground(). Each function makes a Kit canvas and prepares a painter. It ends the
 * painter whenever Kit::grain works on the image directly, then begins and prepares it again.
 */
#include "Artwork.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

// A palmtop computer seen a little from the side, the makers' logo on its
// screen.
QImage handheld(const QSize& size)
{
    QImage image = Kit::canvas(size.width(), size.height());
    QPainter p(&image);
    Kit::prepare(p);
    // The body is inset 4 px on every side, and every other part is placed relative to it, so the
    // device follows the requested size.
    const QRectF body(4, 4, size.width() - 8, size.height() - 8);
    // The gradient runs left to right with a bright stop at 15 %, so the case looks lit from one
    // side.
    QLinearGradient shell(body.topLeft(), body.topRight());
    shell.setColorAt(0.0, QColor(120, 124, 136));
    shell.setColorAt(0.15, QColor(200, 204, 214));
    shell.setColorAt(0.5, QColor(150, 154, 166));
    shell.setColorAt(1.0, QColor(70, 72, 84));
    p.setPen(QPen(QColor(40, 40, 50), 1.5));
    p.setBrush(shell);
    p.drawRoundedRect(body, 16, 16);
    // The bezel keeps 12 px side margins and 16 px at the top. It stops 30 % of the body height
    // above the bottom, which leaves that lower band for the buttons and pad.
    const QRectF bezel = body.adjusted(12, 16, -12, -body.height() * 0.3);
    p.setBrush(QColor(34, 36, 44));
    p.drawRoundedRect(bezel, 6, 6);
    const QRectF screen = bezel.adjusted(6, 6, -6, -6);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0.0, QColor(200, 210, 190));
    glass.setColorAt(1.0, QColor(150, 164, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRect(screen);
    const QImage mark = Artwork::logo();
    // KeepAspectRatio fits the logo inside 80 % of the screen without distorting it. The next line
    // centres that size on the screen's centre.
    const QSizeF fit = QSizeF(mark.size()).scaled(screen.size() * 0.8, Qt::KeepAspectRatio);
    p.drawImage(QRectF(screen.center() - QPointF(fit.width() / 2, fit.height() / 2), fit), mark);
    // Reflection across the glass.
    QLinearGradient sheen(screen.topLeft(), screen.bottomRight());
    // The sheen is drawn over the logo and fades to fully transparent at 40 % of the diagonal, so
    // only the glass's top-left part is brightened.
    sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRect(screen);
    // Four buttons and the round pad under the screen.
    const double y = body.bottom() - body.height() * 0.15;
    p.setPen(QPen(QColor(40, 40, 50), 1.0));
    for (int i = 0; i < 4; ++i) {
        // Button centres sit at 14, 38, 62 and 86 % of the body width, symmetric about the middle.
        const double x = body.left() + body.width() * (0.14 + i * 0.24);
        // The gradient centre is 2 px up and left of the key, and its 9 px radius exceeds the 7 px
        // key, so each key looks lit from the top left.
        QRadialGradient key(QPointF(x - 2, y - 2), 9);
        key.setColorAt(0.0, QColor(220, 222, 230));
        key.setColorAt(1.0, QColor(80, 84, 96));
        p.setBrush(key);
        p.drawEllipse(QPointF(x, y), 7, 7);
    }
    p.setBrush(QColor(90, 94, 108));
    p.drawRoundedRect(QRectF(body.center().x() - 16, bezel.bottom() + 8, 32, 12), 6, 6);
    return image;
}

// n is sampled at y × 1.6, which squeezes its features vertically. It ramps from white to pink
// between n = 0.35 and about 0.91. m then lifts spots toward white once it passes 0.55, capped at
// a 60 % mix.
void mist(QImage& image, quint32 seed)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double n = Kit::fbm(x, y * 1.6, seed, 120, 5);
            const double m = Kit::fbm(x, y, seed + 3, 40, 3);
            QColor c = Kit::mix(QColor(255, 252, 252), QColor(242, 212, 222),
                                std::clamp((n - 0.35) * 1.8, 0.0, 1.0));
            c = Kit::mix(c, Qt::white, std::clamp((m - 0.55) * 2.0, 0.0, 0.6));
            image.setPixelColor(x, y, c);
        }
}

} // namespace

namespace Artwork {

QImage farewellBackground()
{
    const int w = 560, h = 300;
    QImage image = Kit::canvas(w, h);
    mist(image, 5600);
    QPainter p(&image);
    Kit::prepare(p);
    // The device lies faded in the right half, well behind the texts.
    p.save();
    p.translate(452, 170);
    p.rotate(-10);
    p.setOpacity(0.22);
    // The offset is half of 132×224, so the device is centred on the pivot at (452, 170) and turns
    // −10° about its own middle.
    p.drawImage(QPointF(-66, -112), handheld(QSize(132, 224)));
    p.restore();
    Kit::glow(p, QPointF(150, 150), 220, 140, QColor(255, 255, 255, 110));
    Kit::glow(p, QPointF(430, 60), 130, 80, QColor(255, 255, 255, 90));
    // QPainter::begin resets painter settings, so Kit::prepare is called again after it.
    p.end();
    Kit::grain(image, 561, 2);
    p.begin(&image);
    Kit::prepare(p);

    // The dividing line falls in the gap between the two text boxes.
    const double x = 306.5;
    // A 1 px line at x = 306.5 covers exactly pixel column 306. The white line beside it at column
    // 307 pairs with it to read as a groove.
    p.setPen(QPen(QColor(70, 50, 60), 1.0));
    p.drawLine(QPointF(x, 10), QPointF(x, h - 10));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.drawLine(QPointF(x + 1, 10), QPointF(x + 1, h - 10));
    Kit::metalFrame(p, QRectF(0, 0, w, h), 4, QColor(170, 160, 166));
    return image;
}

QImage logo()
{
    const int w = 82, h = 77;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    // The 70 px radius from (30, 26) reaches every corner of the 82×77 canvas.
    QRadialGradient olive(QPointF(30, 26), 70);
    olive.setColorAt(0.0, QColor(150, 152, 64));
    olive.setColorAt(1.0, QColor(84, 88, 30));
    p.fillRect(image.rect(), olive);
    p.end();
    Kit::grain(image, 82, 5);
    p.begin(&image);
    Kit::prepare(p);

    // A fixed seed gives the same sequence every call. Both bristleStroke calls for each mark draw
    // from this one generator, so their order shapes all three strokes.
    QRandomGenerator rng(7782);
    const QColor marks[] = {QColor(210, 30, 26), QColor(20, 18, 16), QColor(250, 214, 40)};
    for (int i = 0; i < 3; ++i) {
        // The marks start at x = 14, 23 and 32. Each top sits 4 px lower and each bottom 3 px
        // higher than the mark before, so the marks shorten as they go right.
        const double x = 14 + i * 9;
        const QPointF top(x + 4, 16 + i * 4), bottom(x - 3, 60 - i * 3);
        QPainterPath mark(top);
        mark.cubicTo(top + QPointF(-4, 10), bottom + QPointF(4, -12), bottom);
        // A dark translucent copy offset by (1, 1) is stroked first as a shadow under the coloured
        // stroke.
        Kit::bristleStroke(p, rng, mark.translated(1, 1), QColor(30, 30, 0, 90), 8, 8, 6, 0.2);
        Kit::bristleStroke(p, rng, mark, marks[i], 8, 16, 14, 0.28);
    }

    // The eye: an almond drawn in yellow around a red iris.
    const QPointF c(55, 38.5);
    QPainterPath almond(QPointF(c.x() - 17, c.y()));
    // Control points 19 px above and below the centre close an almond 34 px wide.
    almond.quadTo(QPointF(c.x(), c.y() - 19), QPointF(c.x() + 17, c.y()));
    almond.quadTo(QPointF(c.x(), c.y() + 19), QPointF(c.x() - 17, c.y()));
    p.setPen(QPen(QColor(40, 40, 10, 120), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 240, 190, 70));
    p.drawPath(almond.translated(1, 1));
    p.setPen(QPen(QColor(250, 214, 40), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(almond);
    QRadialGradient iris(c + QPointF(-2, -2), 8);
    iris.setColorAt(0.0, QColor(255, 90, 60));
    iris.setColorAt(1.0, QColor(160, 10, 10));
    p.setPen(QPen(QColor(90, 0, 0), 1.0));
    p.setBrush(iris);
    p.drawEllipse(c, 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 200, 220));
    p.drawEllipse(c + QPointF(-2, -2.2), 1.6, 1.6);
    p.setPen(QPen(QColor(250, 214, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Five lashes fan outward: each starts 6·i px and ends 7.5·i px from the centre, and the outer
    // ones drop 1.5 px per step to follow the almond. For i = 2 the lash runs from (67, 28) to
    // (70, 23).
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() + i * 6, c.y() - 13.5 + std::abs(i) * 1.5),
                   QPointF(c.x() + i * 7.5, c.y() - 18.5 + std::abs(i) * 1.5));

    Kit::metalFrame(p, QRectF(0, 0, w, h), 4, QColor(78, 78, 86));
    return image;
}

} // namespace Artwork
