#include "TextArea.h"

#include <QMouseEvent>
#include <QScrollBar>

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::enforceMaxLength);
}

TextArea::~TextArea() = default;

void TextArea::setMaxLength(int characters)
{
    m_maxLength = characters;
    enforceMaxLength();
}

void TextArea::setText(const QString& text)
{
    if (text != toPlainText())
        setPlainText(text);
}

void TextArea::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    event->accept();
}

// Typing or pasting past the limit keeps the first characters only.
void TextArea::enforceMaxLength()
{
    if (m_maxLength <= 0)
        return;
    const QString current = toPlainText();
    if (current.size() <= m_maxLength)
        return;
    QTextCursor cursor = textCursor();
    const int position = qMin(cursor.position(), m_maxLength);
    QSignalBlocker blocker(this);
    setPlainText(current.left(m_maxLength));
    cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
    blocker.unblock();
    emit textChanged();
}
