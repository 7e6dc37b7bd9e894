#include "PictureBox.h"

#include "Forms.h"

#include <QMouseEvent>
#include <QPaintEvent>

namespace {
const char* const LeftProperty = "scaleLeft";
}

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBorder(Border::None);
}

PictureBox::~PictureBox() = default;

void PictureBox::setBorder(Border border)
{
    switch (border) {
    case Border::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Border::FixedSingleFlat:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        break;
    case Border::FixedSingleSunken:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        break;
    }
}

void PictureBox::place(QWidget* child, int left, int top, int width, int height)
{
    const float scaled = m_scale == Scale::Centimetres
        ? float(left / Forms::TwipsPerCentimetre)
        : float(left);
    child->setProperty(LeftProperty, scaled);
    child->setGeometry(leftPixels(scaled), frameWidth() + Forms::pixels(top),
                       Forms::pixels(width), Forms::pixels(height));
    clip(child);
}

float PictureBox::left(const QWidget* child) const
{
    const QVariant stored = child->property(LeftProperty);
    if (stored.isValid())
        return stored.toFloat();
    const double twips = double(child->x() - frameWidth()) * Forms::TwipsPerPixel;
    return m_scale == Scale::Centimetres ? float(twips / Forms::TwipsPerCentimetre) : float(twips);
}

void PictureBox::move(QWidget* child, float left)
{
    child->setProperty(LeftProperty, left);
    child->move(leftPixels(left), child->y());
    clip(child);
}

// Children lie in the inner area: what reaches over the border is cut off,
// as the container's own edge cuts off what lies beyond it.
void PictureBox::clip(QWidget* child) const
{
    const QRect inside = contentsRect().intersected(child->geometry());
    if (inside == child->geometry())
        child->clearMask();
    else if (!inside.isEmpty())
        child->setMask(QRegion(inside.translated(-child->pos())));
}

int PictureBox::leftPixels(float left) const
{
    const double twips = m_scale == Scale::Centimetres ? left * Forms::TwipsPerCentimetre : left;
    return frameWidth() + qRound(twips / Forms::TwipsPerPixel);
}

// The background is filled before this; what is left to draw is the
// border, which a repaint within the inner area (a child that moved) does
// not reach.
void PictureBox::paintEvent(QPaintEvent* event)
{
    if (!event->region().subtracted(contentsRect()).isEmpty())
        QFrame::paintEvent(event);
}

// Only the bare background raises the container's mouse move: a move over a
// child that lets it through does not count.
void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!childAt(event->position().toPoint()))
        emit MouseMove();
}
