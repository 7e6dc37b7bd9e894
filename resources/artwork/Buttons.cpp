/*
 * Paints the faces of the picture buttons at their final pixel sizes. All but buttonFechaLista go
 * through bar, choosing a top and bottom gradient colour, a label, an ink and an optional text
 * shadow; the font size comes from the button's height. buttonFechaLista is drawn directly as a
 * small black face with a grey outline and a narrow font, to fit its label in 32 by 15 pixels.
 */
#include "Artwork.h"
#include "Kit.h"

#include <QPainter>

namespace {

const QString sans = QStringLiteral("Liberation Sans");

// Each pair is the top and bottom of a button's gradient; the named colours are shared so that
// buttons of one kind match.
const QColor darkRedTop(158, 24, 30), darkRedBottom(88, 6, 12);
const QColor redTop(220, 44, 40), redBottom(150, 14, 18);
const QColor paleRedTop(238, 92, 80), paleRedBottom(186, 36, 34);
const QColor greenTop(128, 236, 96), greenBottom(40, 172, 44);
const QColor blueTop(72, 124, 222), blueBottom(22, 52, 142);

// The transparent default shadow is what the dark-ink buttons get, since none of them passes a
// shadow.
QImage bar(int width, int height, const QColor& top, const QColor& bottom, const QString& text,
           const QColor& ink, bool bold, const QColor& shadow = Qt::transparent)
{
    // Only buttonSites is 17 high, so it alone gets the 13-pixel font; the 15-high buttons get 12.
    const int pixels = height >= 17 ? 13 : 12;
    return Kit::buttonBar(width, height, top, bottom, text, ink, Kit::crispFont(sans, pixels, bold),
                          shadow);
}

} // namespace

namespace Artwork {

QImage buttonSites()
{
    return bar(70, 17, darkRedTop, darkRedBottom, QStringLiteral("Sites"), Qt::white, true,
               QColor(40, 0, 0, 160));
}

QImage buttonOfertas()
{
    return bar(100, 15, redTop, redBottom, QStringLiteral("Ofertas"), Qt::white, true,
               QColor(60, 0, 0, 140));
}

QImage buttonFecha()
{
    return bar(80, 15, paleRedTop, paleRedBottom, QStringLiteral("Fecha"), QColor(34, 6, 6), true);
}

QImage buttonPesquisa()
{
    return bar(80, 15, greenTop, greenBottom, QStringLiteral("Pesquisa"), Qt::black, true);
}

QImage buttonSeleccoes()
{
    return bar(180, 15, blueTop, blueBottom, QStringLiteral("Ofertas Especiais"), Qt::white, true,
               QColor(0, 10, 50, 150));
}

QImage buttonApaga()
{
    return bar(80, 15, greenTop, greenBottom, QStringLiteral("Apaga Link"), Qt::black, true);
}

QImage buttonNovo()
{
    return bar(80, 15, greenTop, greenBottom, QStringLiteral("Novo Link"), Qt::black, true);
}

QImage buttonConfirme()
{
    return bar(80, 15, blueTop, blueBottom, QStringLiteral("Confirme"), Qt::white, true,
               QColor(0, 10, 50, 150));
}

QImage buttonFechaLista()
{
    QImage image = Kit::canvas(32, 15, Qt::black);
    QPainter p(&image);
    p.setPen(QColor(70, 70, 70));
    // With a one-pixel pen, a rectangle from (0, 0) to (31, 14) traces the outermost pixels of the
    // 32 by 15 image.
    p.drawRect(0, 0, 31, 14);
    const QFont f = Kit::crispFont(QStringLiteral("Liberation Sans Narrow"), 12, true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 15), Qt::AlignCenter, QStringLiteral("Fecha"));
    return image;
}

QImage buttonSeleccao()
{
    return bar(180, 15, blueTop, blueBottom, QStringLiteral("Selecção"), Qt::white, true,
               QColor(0, 10, 50, 150));
}

QImage buttonFechaSeleccoes()
{
    return bar(180, 15, blueTop, blueBottom, QStringLiteral("Fecha"), Qt::white, true,
               QColor(0, 10, 50, 150));
}

} // namespace Artwork
