#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

class QPainter;

// Small painting tools shared by all the pictures.
namespace Kit {

QImage canvas(int width, int height, const QColor& fill = Qt::transparent);
void prepare(QPainter& painter);

QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);
// Hinted, unsmoothed glyphs: tiny button words stay sharp.
QFont crispFont(const QString& family, int pixelSize, bool bold);

double uniform(QRandomGenerator& rng, double low, double high);
QColor jitter(QRandomGenerator& rng, const QColor& colour, int amount);
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(const QColor& colour, int alpha);

// Monochrome noise, as of paper or canvas, of +-strength per channel.
void grain(QImage& image, quint32 seed, int strength);
// Noise stretched along x: brushed metal, satin.
void brushedGrain(QImage& image, quint32 seed, int strength, int streak);
QImage blurred(const QImage& image, int radius);

// A stroke made of many bristles, each with its own shade and width,
// following the path and thinning towards both ends.
void bristleStroke(QPainter& painter, QRandomGenerator& rng, const QPainterPath& path,
                   const QColor& colour, double width, int bristles, int shadeJitter = 18,
                   double ragged = 0.12);
// A soft round patch of colour that fades out at its rim.
void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
void glow(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour);

// Raised edge: light on the top and left, dark on the bottom and right.
void bevel(QPainter& painter, const QRectF& rect, double depth,
           const QColor& light, const QColor& dark);
// A frame of polished metal of the given thickness inside rect.
void metalFrame(QPainter& painter, const QRectF& rect, double thickness,
                const QColor& tint = QColor(150, 150, 155));

// Lettering with an optional dark outline and drop shadow; centred on
// the point given (x centre, baseline y).
void lettering(QPainter& painter, QPointF baselineCentre, const QString& text,
               const QFont& font, const QBrush& fill, const QColor& outline = Qt::transparent,
               double outlineWidth = 0, QPointF shadowOffset = QPointF(),
               const QColor& shadow = Qt::transparent);
QPainterPath textPath(QPointF baselineCentre, const QString& text, const QFont& font);

// A bevelled bar with a word centred on it, for the picture buttons.
QImage buttonBar(int width, int height, const QColor& top, const QColor& bottom,
                 const QString& text, const QColor& textColour, const QFont& font,
                 const QColor& textShadow = Qt::transparent);

// Card-file globe: shaded sphere with meridians and parallels.
void globe(QPainter& painter, QPointF centre, double radius, const QColor& light,
           const QColor& dark, const QColor& lines, double lineWidth);

// Smooth value noise summed over octaves, in 0..1; the same seed always
// gives the same field. scale is the size in pixels of the largest wave.
double fbm(double x, double y, quint32 seed, double scale, int octaves);

// Covers a shape with short brush strokes laid at about the given angle,
// the way a painter fills an area; the shape's own colour shows between.
void paintRegion(QPainter& painter, QRandomGenerator& rng, const QPainterPath& region,
                 const QColor& colour, double angleDegrees, double strokeWidth, int strokes,
                 int shadeJitter = 22, bool fill = true);
// Light on one side of a shape, shadow on the other, for a sense of volume.
void model(QPainter& painter, const QPainterPath& region, QPointF lightFrom, int strength);
// A short, slightly curved dab of paint from a to b.
QPainterPath dab(QRandomGenerator& rng, QPointF a, QPointF b, double bend);
// Canvas weave and grain over a painting.
void canvasTexture(QImage& image, quint32 seed, int strength);

} // namespace Kit
