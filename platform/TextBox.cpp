#include "TextBox.h"

#include <QMouseEvent>

#include <limits>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
    setFrame(false);
    // QLineEdit would cut every text at 32,767 characters, also one read
    // from the file.
    setMaxLength(std::numeric_limits<int>::max());
}

TextBox::~TextBox() = default;

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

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
