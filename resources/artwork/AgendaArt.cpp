/*
 * Paints the three pictures of the agenda panel: its background, the placeholder shown in the site
 * picture, and the smoky ground behind the picture box. Each function starts from a Kit canvas at
 * its final size and paints it with a QPainter. Where a Kit pass works on the whole image, such as
 * grain, or where pixels are written one by one, the painter is ended first and begun again
 * afterwards. Helpers painted on separate canvases, the shadow and the streaks, are blurred with
 * Kit::blurred before being laid on the main image.
 */
#include "Artwork.h"
#include "Kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

// Three nested one-pixel outlines: the darkest outermost, a dark one inside it, and a translucent
// white one innermost as a highlight. The half-pixel offsets put each line on the centres of a row
// of pixels, so it covers one pixel and is not spread over two.
void thinDarkFrame(QPainter& p, const QRectF& r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(16, 20, 28));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QColor(40, 46, 58));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QColor(255, 255, 255, 70));
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace

namespace Artwork {

QImage agendaBackground()
{
    const int w = 400, h = 288;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    // Most of the panel stays light enough for black field labels; the
    // slate gathers in the bottom right corner.
    QLinearGradient shade(0, 0, w, h);
    shade.setColorAt(0.0, QColor(214, 224, 236));
    shade.setColorAt(0.35, QColor(184, 197, 214));
    shade.setColorAt(0.65, QColor(132, 146, 166));
    shade.setColorAt(0.88, QColor(74, 86, 104));
    shade.setColorAt(1.0, QColor(42, 50, 64));
    p.fillRect(image.rect(), shade);
    Kit::glow(p, QPointF(60, 40), 220, 150, QColor(255, 255, 255, 50));
    // The painter is ended so Kit::grain gets the finished gradient and glow, and is begun again
    // only for the frame. Drawn after the grain, the frame is not speckled by it.
    p.end();
    Kit::grain(image, 288, 2);
    p.begin(&image);
    thinDarkFrame(p, QRectF(0, 0, w, h));
    return image;
}

QImage webscreenPlaceholder()
{
    const int w = 300, h = 281;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    QLinearGradient ground(0, 0, w, h);
    ground.setColorAt(0.0, QColor(196, 204, 212));
    ground.setColorAt(1.0, QColor(132, 144, 158));
    p.fillRect(image.rect(), ground);
    Kit::glow(p, QPointF(90, 60), 200, QColor(255, 250, 240, 70));

    // The window's shadow, softened.
    const QRectF window(34, 38, 232, 206);
    // The shadow is painted on a canvas of its own, as the window's shape moved 6 right and 8
    // down. Blurring that canvas softens only the shadow, which is then laid under the window.
    QImage shadow = Kit::canvas(w, h);
    QPainter s(&shadow);
    Kit::prepare(s);
    s.setPen(Qt::NoPen);
    s.setBrush(QColor(20, 30, 44, 120));
    s.drawRoundedRect(window.translated(6, 8), 8, 8);
    s.end();
    p.drawImage(0, 0, Kit::blurred(shadow, 6));

    QPainterPath frame;
    frame.addRoundedRect(window, 8, 8);
    p.setPen(QPen(QColor(70, 80, 96), 1.0));
    p.setBrush(QColor(236, 234, 228));
    p.drawPath(frame);
    // Until the matching restore, every fill is clipped to the rounded window, so the title bar
    // and the page keep the window's 8-pixel corners.
    p.save();
    p.setClipPath(frame);
    QLinearGradient title(0, window.top(), 0, window.top() + 24);
    title.setColorAt(0.0, QColor(150, 166, 188));
    title.setColorAt(1.0, QColor(104, 120, 144));
    p.fillRect(QRectF(window.left(), window.top(), window.width(), 24), title);
    const QColor lights[] = {QColor(196, 112, 100), QColor(214, 180, 100), QColor(126, 170, 112)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(60, 60, 70, 120), 0.8));
        p.setBrush(lights[i]);
        // The three lights sit 14 apart on the title bar's middle line: window left 34 puts them
        // at x 48, 62 and 76, at y 50.
        p.drawEllipse(QPointF(window.left() + 14 + i * 14, window.top() + 12), 4, 4);
    }
    // Address bar with a little globe.
    const QRectF address(window.left() + 58, window.top() + 5, window.width() - 68, 14);
    p.setPen(QPen(QColor(80, 92, 110), 0.8));
    p.setBrush(QColor(246, 246, 242));
    // With the window at (34, 38, 232 by 206), the bar runs from x 92 to 256 at y 43, 14 high,
    // leaving room on the left for the lights.
    p.drawRoundedRect(address, 7, 7);
    Kit::globe(p, address.topLeft() + QPointF(9, 7), 4.5, QColor(120, 160, 190),
               QColor(60, 90, 120), QColor(255, 255, 255, 170), 0.6);
    p.setPen(QPen(QColor(150, 156, 164), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(address.topLeft() + QPointF(20, 7), address.topLeft() + QPointF(110, 7));

    // The page: a big muted globe with an orbit, and lines of text.
    const QRectF page(window.left(), window.top() + 24, window.width(), window.height() - 24);
    QLinearGradient paper(page.topLeft(), page.bottomLeft());
    paper.setColorAt(0.0, QColor(242, 240, 232));
    paper.setColorAt(1.0, QColor(222, 218, 206));
    p.fillRect(page, paper);
    // The page starts at y 62, so the globe's centre lands at (110, 148); the glow beside it is
    // drawn first so it reads as the globe's shadow.
    const QPointF c(window.left() + 76, page.top() + 86);
    Kit::glow(p, c + QPointF(4, 60), 50, 8, QColor(60, 50, 40, 70));
    Kit::globe(p, c, 50, QColor(128, 170, 176), QColor(44, 82, 100), QColor(244, 240, 226, 190), 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 90, 200), 2.0));
    p.save();
    p.translate(c);
    p.rotate(-18);
    // QPainter takes arc angles in sixteenths of a degree: the arc starts at 200 degrees and
    // sweeps 320, leaving a 40-degree gap. Drawn in the frame moved to the globe's centre and
    // turned by -18 degrees, the orbit is tilted.
    p.drawArc(QRectF(-70, -18, 140, 36), 200 * 16, 320 * 16);
    p.restore();
    p.setPen(QPen(QColor(150, 140, 124), 3.0, Qt::SolidLine, Qt::RoundCap));
    const double x0 = window.left() + 146;
    p.drawLine(QPointF(x0, page.top() + 30), QPointF(window.right() - 16, page.top() + 30));
    p.setPen(QPen(QColor(176, 170, 156), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double y = page.top() + 46 + i * 12;
        const double end = (i % 3 == 2) ? x0 + 40 : window.right() - 16;
        p.drawLine(QPointF(x0, y), QPointF(end, y));
    }
    p.setPen(QPen(QColor(176, 170, 156), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = page.top() + 154 + i * 10;
        // The three bottom lines run from x 54 to 246, 216 and 186: each is 30 shorter than the
        // one above.
        p.drawLine(QPointF(window.left() + 20, y), QPointF(window.right() - 20 - i * 30, y));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 70, 86), 1.0));
    // The fills under the clip covered the inner half of the first outline, so the outline is
    // stroked again on top.
    p.drawPath(frame);
    p.end();
    Kit::grain(image, 300, 3);
    return image;
}

QImage pictureBoxBackground()
{
    const int w = 88, h = 172;
    QImage image = Kit::canvas(w, h);
    QPainter p(&image);
    Kit::prepare(p);
    // The painter is ended before the loop so that the pixel writes go straight into the image; it
    // is begun again for the streaks.
    p.end();
    // Smoky depths: violet clouds thinning into black.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = Kit::fbm(x, y, 880, 40, 4);
            const double fall = double(x + y) / (w + h);
            // The noise picks the mix between near-black and violet, and fall, from 0 at the top
            // left to about 0.99 at the bottom right, darkens it towards that corner. For example,
            // noise 0.7 gives (0.7 - 0.3) * 1.6 = 0.64 at the top left but 0.64 - 0.5 = 0.14 at
            // the bottom right; noise at 0.3 or below gives pure near-black.
            image.setPixelColor(x, y, Kit::mix(QColor(8, 6, 14), QColor(64, 30, 84),
                                               std::clamp((n - 0.3) * 1.6 - fall * 0.5, 0.0, 1.0)));
        }
    p.begin(&image);
    Kit::prepare(p);
    // The fixed seed makes the streaks, and so the picture, the same on every run.
    QRandomGenerator rng(172);
    QImage light = Kit::canvas(w, h);
    QPainter l(&light);
    Kit::prepare(l);
    const QColor streaks[] = {QColor(250, 210, 60), QColor(220, 40, 40), QColor(150, 70, 220)};
    for (int i = 0; i < 20; ++i) {
        const QPointF a(Kit::uniform(rng, -30, w), Kit::uniform(rng, 0, h + 20));
        // Each streak rises to the right, 40 to 90 across and 50 to 120 up. Starts reach 30 left
        // of the image and 20 below it, so some streaks enter from the edges.
        const QPointF b = a + QPointF(Kit::uniform(rng, 40, 90), -Kit::uniform(rng, 50, 120));
        Kit::bristleStroke(l, rng, Kit::dab(rng, a, b, 0.2), streaks[i % 3],
                           Kit::uniform(rng, 2, 7), 8, 24, 0.3);
    }
    l.end();
    // The light is laid twice: blurred in Screen mode, which only brightens, as a glow, and then
    // sharp at 75% opacity for the streaks themselves.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, Kit::blurred(light, 3));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setOpacity(0.75);
    p.drawImage(0, 0, light);
    p.setOpacity(1.0);
    Kit::metalFrame(p, QRectF(0, 0, w, h), 3);
    return image;
}

} // namespace Artwork
