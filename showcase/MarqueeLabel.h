#pragma once

#include "Label.h"

#include <QPixmap>

// The slogan line of the marquee: an opaque label that keeps the picture it
// drew. The marquee moves it every 100 ms and, where the skin's border cuts
// it off, changes its mask, and either repaints it; it then copies the kept
// picture rather than laying out its text again. The picture is drawn
// afresh when the text, font, colours or size change.
class MarqueeLabel : public Label
{
    Q_OBJECT

public:
    explicit MarqueeLabel(QWidget* parent = nullptr);
    ~MarqueeLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool keptPictureIsCurrent() const;

    QPixmap m_kept;
    QString m_keptText;
};
