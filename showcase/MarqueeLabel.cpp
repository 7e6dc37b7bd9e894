#include "MarqueeLabel.h"

#include <QEvent>
#include <QPainter>

MarqueeLabel::MarqueeLabel(QWidget* parent)
    : Label(parent)
{
}

MarqueeLabel::~MarqueeLabel() = default;

bool MarqueeLabel::keptPictureIsCurrent() const
{
    const qreal ratio = devicePixelRatioF();
    return !m_kept.isNull() && m_keptText == text() && m_kept.devicePixelRatio() == ratio
        && m_kept.size() == size() * ratio;
}

// A label that lets what lies under it show through is drawn as a label
// always: the picture under it may change.
void MarqueeLabel::paintEvent(QPaintEvent* event)
{
    const bool opaque = autoFillBackground() && palette().color(backgroundRole()).alpha() == 255;
    if (!opaque) {
        Label::paintEvent(event);
        return;
    }
    if (!keptPictureIsCurrent()) {
        const qreal ratio = devicePixelRatioF();
        m_kept = QPixmap(size() * ratio);
        m_kept.setDevicePixelRatio(ratio);
        m_keptText = text();
        // A widget cannot be rendered while it paints: a hidden twin with
        // the same settings draws the whole label, mask aside (the marquee
        // uncovers the rest later).
        Label twin;
        twin.setText(text());
        twin.setFont(font());
        twin.setPalette(palette());
        twin.setAutoFillBackground(true);
        twin.setAlignment(alignment());
        twin.setWordWrap(wordWrap());
        twin.setIndent(indent());
        twin.setMargin(margin());
        twin.setLayoutDirection(layoutDirection());
        twin.setEnabled(isEnabled());
        twin.resize(size());
        twin.render(&m_kept);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_kept);
}

void MarqueeLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        m_kept = QPixmap();
        break;
    default:
        break;
    }
    Label::changeEvent(event);
}
