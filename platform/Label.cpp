#include "Label.h"

#include "Forms.h"

#include <QPaintEvent>
#include <QStyle>

Label::Label(QWidget* parent)
    : MouseLabel(parent)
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

// A repaint that does not reach the caption's glyphs (a neighbour moved
// over its edge) leaves it as it is: laying out the text is the costly part.
void Label::paintEvent(QPaintEvent* event)
{
    const QRect ink = inkRect();
    if (!ink.isNull() && !event->region().intersects(ink))
        return;
    QLabel::paintEvent(event);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        m_inkKnown = false;
    QLabel::changeEvent(event);
}

// One pixel around the glyphs of a caption that fits on one line, in a
// label without frame, margin or indent; null otherwise.
QRect Label::inkRect()
{
    if (m_inkKnown && m_inkText == text() && m_inkSize == size())
        return m_ink;
    m_inkKnown = true;
    m_inkText = text();
    m_inkSize = size();
    m_ink = QRect();
    if (m_inkText.isEmpty() || m_inkText.contains(QLatin1Char('\n')) || frameWidth() != 0 || margin() != 0
        || indent() > 0)
        return m_ink;
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const int advance = metrics.horizontalAdvance(m_inkText);
    if (advance > area.width() || metrics.height() > area.height())
        return m_ink;
    const QRect line = QStyle::alignedRect(layoutDirection(), alignment(), QSize(advance, metrics.height()), area);
    m_ink = metrics.tightBoundingRect(m_inkText)
                .translated(line.left(), line.top() + metrics.ascent())
                .adjusted(-1, -1, 1, 1);
    return m_ink;
}
