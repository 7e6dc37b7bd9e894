/*
 * Paints a pixmap inside an optional one-pixel black border, clipped to the inner area or, when
 * stretched, scaled to fill it. A built-in picture is only named at first and is loaded at the
 * first picture() call. The scaled copy is a cache that every change of picture, stretch, border
 * or size clears and paintEvent rebuilds.
 */
#include "Image.h"

#include "Forms.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

Image::Image(QWidget* parent)
    : MouseWidget(parent)
{
    setMouseTracking(true);
}

Image::~Image() = default;

QPixmap Image::picture() const
{
    // Loaded once: clearing the name makes later calls return the stored pixmap.
    if (m_builtIn) {
        m_picture = Forms::picture(m_builtIn);
        m_builtIn = nullptr;
    }
    return m_picture;
}

void Image::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_builtIn = nullptr;
    m_scaled = QPixmap();
    update();
}

void Image::setBuiltInPicture(const char* name)
{
    // setPicture clears m_builtIn, so the name is set after it.
    setPicture({});
    m_builtIn = name;
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_scaled = QPixmap();
    update();
}

void Image::setBorder(bool single)
{
    m_border = single;
    m_scaled = QPixmap();
    update();
}

void Image::setPointer(const QPixmap& icon, int hotX, int hotY)
{
    setCursor(QCursor(icon, hotX, hotY));
}

QRect Image::pictureRect() const
{
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = pictureRect();
    const QPixmap shown = picture();
    if (!shown.isNull()) {
        if (m_stretch) {
            if (m_scaled.size() != area.size())
                m_scaled = shown.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(area.topLeft(), m_scaled);
        } else {
            painter.setClipRect(area);
            painter.drawPixmap(area.topLeft(), shown);
        }
    }
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::resizeEvent(QResizeEvent* event)
{
    m_scaled = QPixmap();
    QWidget::resizeEvent(event);
}

