#pragma once

#include "Label.h"

#include <QBrush>
#include <QFont>
#include <QPixmap>

#include <optional>

// The slogan line of the marquee: an opaque label that keeps the picture it
// drew. The marquee moves it every 100 ms and, where the skin's border cuts
// it off, changes its mask, and either repaints it; it then copies the kept
// picture rather than laying out its text again. The picture is drawn
// afresh when anything it was drawn from has changed.
class MarqueeLabel : public Label
{
    Q_OBJECT

public:
    explicit MarqueeLabel(QWidget* parent = nullptr);
    ~MarqueeLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Everything the kept picture is drawn from. The colours are those of
    // the palette's group in use, which follows the enabled state and the
    // window's activation.
    struct Look {
        QString text;
        QFont font;
        QBrush foreground;
        QBrush background;
        QSize size;
        qreal ratio = 1;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    void drawKeptPicture(const Look& look);

    QPixmap m_kept;
    std::optional<Look> m_keptLook;
};
