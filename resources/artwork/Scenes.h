#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

// Scenes and paintings used by more than one picture, or too large to sit
// beside the others.
namespace Scenes {

// A space station over the Earth, seen through a round port: a square
// picture of the given side.
QImage orbit(int size);
void compactDisc(QPainter& painter, QPointF centre, double radius, const QColor& behind);

QImage ondira();
QImage ilvana();
QImage arranhado();
QImage gervo();

} // namespace Scenes
