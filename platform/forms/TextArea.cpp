#include "TextArea.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Beyond this many characters without a break, a line wraps anywhere.
constexpr qsizetype LongestWord = 1000;

qsizetype longestRun(const QString& text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = qMax(longest, run);
    }
    return longest;
}

} // namespace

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
    // Qt breaks a line at word boundaries in time that grows with the
    // square of its longest word: 100,000 characters without a blank take
    // seconds. Text with such a run wraps anywhere instead.
    // The old text goes first: a new wrap mode lays out again what is there.
    const QTextOption::WrapMode wrap = longestRun(text) > LongestWord ? QTextOption::WrapAnywhere
                                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wrap != wordWrapMode()) {
        clear();
        setWordWrapMode(wrap);
    }
    setPlainText(text);
    m_settingText = false;
}

void TextArea::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    event->accept();
}

// Runs before the document is laid out again. A paragraph is laid out
// whole; its glyphs are kept, so a repaint (a blink of the cursor) does not
// shape a long paragraph all over again.
void TextArea::noteChange(int position, int /*removed*/, int added)
{
    m_changeEnd = position + added;
    m_added = added;
    for (QTextBlock block = document()->findBlock(position); block.isValid() && block.position() <= m_changeEnd;
         block = block.next())
        block.layout()->setCacheEnabled(true);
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
