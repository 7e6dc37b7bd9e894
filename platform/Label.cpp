#include "Label.h"

#include "Forms.h"

#include <QMouseEvent>
#include <utility>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    // Captions and bound fields are shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
}

Label::~Label() = default;

void Label::setOpaque(quint32 backColor)
{
    Forms::setBackColor(this, backColor);
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove();
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (std::exchange(m_secondPress, false))
        return;
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    m_secondPress = true;
    emit DblClick();
}
