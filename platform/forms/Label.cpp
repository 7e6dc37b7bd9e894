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
        m_inkFor.reset();
    QLabel::changeEvent(event);
}

Label::InkLayout Label::inkLayout() const
{
    return {text(), size(), alignment(), frameWidth(), margin(), indent()};
}

// One pixel around the glyphs of a caption that fits on one line, in a
// label without frame, margin or indent; null otherwise.
QRect Label::inkRect()
{
    const InkLayout layout = inkLayout();
    if (m_inkFor == layout)
        return m_ink;
    m_inkFor = layout;
    m_ink = QRect();
    if (layout.text.isEmpty() || layout.text.contains(QLatin1Char('\n')) || layout.frame != 0 || layout.margin != 0
        || layout.indent > 0)
        return m_ink;
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    const int advance = metrics.horizontalAdvance(layout.text);
    if (advance > area.width() || metrics.height() > area.height())
        return m_ink;
    const QRect line = QStyle::alignedRect(layoutDirection(), layout.alignment, QSize(advance, metrics.height()), area);
    m_ink = metrics.tightBoundingRect(layout.text)
                .translated(line.left(), line.top() + metrics.ascent())
                .adjusted(-1, -1, 1, 1);
    return m_ink;
}
