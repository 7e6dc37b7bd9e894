/*
 * Raises MouseDown before the base handler sees a press; press and move events end here, accepted.
 */
#include "CheckBox.h"

#include <QMouseEvent>

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setMouseTracking(true);
    setLayoutDirection(Qt::RightToLeft); // the box at the right of the caption
}

CheckBox::~CheckBox() = default;

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown();
    QCheckBox::mousePressEvent(event);
    // Accepted, the press does not propagate to the parent widget.
    event->accept();
}

void CheckBox::mouseMoveEvent(QMouseEvent* event)
{
    QCheckBox::mouseMoveEvent(event);
    event->accept();
}
