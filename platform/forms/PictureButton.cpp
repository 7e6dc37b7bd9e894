/*
 * Draws a command button's raised grey face with its picture centred, and passes on the button's
 * clicks and mouse moves as Click and MouseMove. Pressing, releasing and focus come from
 * QAbstractButton; the second press of a double click is swallowed.
 */
#include "PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Click follows QAbstractButton's clicked, so it comes on a release over the button and also
    // from the keyboard.
    connect(this, &QAbstractButton::clicked, this, &PictureButton::Click);
}

PictureButton::~PictureButton() = default;

void PictureButton::setFace(const QPixmap& face)
{
    m_face = face;
    update();
}

void PictureButton::setPointer(const QPixmap& icon, int hotX, int hotY)
{
    setCursor(QCursor(icon, hotX, hotY));
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    painter.fillRect(r, QColor(0xc0, 0xc0, 0xc0));

    // The picture sits in the middle of the face, one pixel lower and to
    // the right while the button is held down.
    QPoint at((r.width() - m_face.width()) / 2, (r.height() - m_face.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    painter.drawPixmap(at, m_face);

    // While the button is held down, the light and dark edges swap so the bevel looks sunken.
    const QColor light = down ? QColor(0x40, 0x40, 0x40) : Qt::white;
    const QColor dark = down ? Qt::white : QColor(0x40, 0x40, 0x40);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(r.adjusted(2, 2, -3, -3));
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    // The base handler runs first so that dragging off a held button lets it rise.
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    emit MouseMove();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
