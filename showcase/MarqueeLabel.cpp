#include "MarqueeLabel.h"

#include <QPainter>

MarqueeLabel::MarqueeLabel(QWidget* parent)
    : Label(parent)
{
}

MarqueeLabel::~MarqueeLabel() = default;

MarqueeLabel::Look MarqueeLabel::look() const
{
    const QPalette& colours = palette();
    return {text(),
            font(),
            colours.brush(foregroundRole()),
            colours.brush(backgroundRole()),
            size(),
            devicePixelRatioF(),
            alignment(),
            wordWrap(),
            margin(),
            indent()};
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
    const Look now = look();
    if (m_keptLook != now)
        drawKeptPicture(now);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_kept);
}

// A widget cannot be rendered while it paints: a hidden twin drawn from the
// same look draws the whole label, mask aside (the marquee uncovers the rest
// later).
void MarqueeLabel::drawKeptPicture(const Look& look)
{
    m_keptLook = look;
    m_kept = QPixmap(look.size * look.ratio);
    m_kept.setDevicePixelRatio(look.ratio);
    QPalette colours = palette();
    colours.setBrush(foregroundRole(), look.foreground);
    colours.setBrush(backgroundRole(), look.background);

    Label twin;
    twin.setText(look.text);
    twin.setFont(look.font);
    twin.setForegroundRole(foregroundRole());
    twin.setBackgroundRole(backgroundRole());
    twin.setPalette(colours);
    twin.setAutoFillBackground(true);
    twin.setAlignment(look.alignment);
    twin.setWordWrap(look.wordWrap);
    twin.setMargin(look.margin);
    twin.setIndent(look.indent);
    twin.resize(look.size);
    twin.render(&m_kept);
}
