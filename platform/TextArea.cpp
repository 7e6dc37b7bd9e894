#include "TextArea.h"

#include <QMouseEvent>
#include <QTextDocument>

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &TextArea::noteChange);
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::enforceMaxLength);
}

TextArea::~TextArea() = default;

void TextArea::setMaxLength(int characters)
{
    m_maxLength = characters;
}

// The limit holds the user back, not the program: a longer text set here is
// shown whole and stays whole unless the user edits it.
void TextArea::setText(const QString& text)
{
    if (text == toPlainText())
        return;
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
}

void TextArea::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    event->accept();
}

void TextArea::noteChange(int position, int /*removed*/, int added)
{
    m_changeEnd = position + added;
    m_added = added;
}

// Typing or pasting past the limit drops the characters that did not fit
// from what was just put in, wherever the cursor was; the rest of the text
// is left alone.
void TextArea::enforceMaxLength()
{
    if (m_settingText || m_maxLength <= 0 || m_added <= 0)
        return;
    const int excess = int(toPlainText().size()) - m_maxLength;
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.joinPreviousEditBlock();
    cursor.setPosition(m_changeEnd - qMin(excess, m_added));
    cursor.setPosition(m_changeEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    setTextCursor(cursor);
}
