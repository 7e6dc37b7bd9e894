#include "Panel3D.h"

#include <QMouseEvent>

Panel3D::Panel3D(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

Panel3D::~Panel3D() = default;

// The panel has no mouse-move handler: its moves stop here.
void Panel3D::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
