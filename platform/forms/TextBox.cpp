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
    // A line of hundreds of thousands of characters is shaped anew at every
    // paint; drawn without shaping (no kerning, which only a text too long
    // to be read in one box loses) it stays quick. The face changes while
    // the shorter of the two texts is in the box, so the long one is never
    // laid out twice.
    constexpr int LongText = 10000;
    const bool unshaped = text.size() > LongText;
    if (unshaped)
        setShaping(false);
    QLineEdit::setText(text);
    if (!unshaped)
        setShaping(true);
    setCursorPosition(0);
}

void TextBox::setShaping(bool on)
{
    QFont face = font();
    const auto strategy = face.styleStrategy();
    face.setStyleStrategy(on ? QFont::StyleStrategy(strategy & ~QFont::PreferNoShaping)
                             : QFont::StyleStrategy(strategy | QFont::PreferNoShaping));
    if (face.styleStrategy() != strategy)
        setFont(face);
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
