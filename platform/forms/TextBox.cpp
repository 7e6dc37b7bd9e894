#include "TextBox.h"

#include <QMouseEvent>

#include <limits>
#include <utility>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
    setFrame(false);
    // QLineEdit would cut every text at 32,767 characters, also one read
    // from the file.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBox::fitText);
}

TextBox::~TextBox() = default;

namespace {

// A line of hundreds of thousands of characters is shaped anew at every
// paint; drawn without shaping (no kerning, which only a text too long to
// be read in one box loses) it stays quick.
bool isLong(const QString& text)
{
    return text.size() > 10000;
}

} // namespace

void TextBox::fill(const QString& text)
{
    if (isLong(text))
        setShaping(false);
    setText(text);
    setCursorPosition(0);
}

void TextBox::fitText()
{
    setShaping(!isLong(text()));
    if (!std::exchange(m_edited, false))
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
