#include "TextBox.h"

#include <QMouseEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
    setFrame(false);
}

TextBox::~TextBox() = default;

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept();
    emit MouseMove();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}
