#pragma once

#include "MouseControl.h"

#include <QRect>

#include <optional>

// A label of the forms toolkit: transparent and centred unless told
// otherwise; it takes its own mouse moves, so the container under it sees
// none.
class Label : public MouseLabel
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    void setOpaque(quint32 backColor);

signals:
    void Click();
    void DblClick();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void raiseClick() override { emit Click(); }
    void raiseDblClick() override { emit DblClick(); }
    void raiseMouseMove() override { emit MouseMove(); }
    QRect inkRect();

    // What the glyphs' place depends on besides the font.
    struct InkLayout {
        QString text;
        QSize size;
        Qt::Alignment alignment;
        int frame = 0;
        int margin = 0;
        int indent = 0;
        bool operator==(const InkLayout&) const = default;
    };
    InkLayout inkLayout() const;

    // Where the glyphs of a one-line caption lie, and the layout they were
    // worked out for; null for a caption drawn whole at any repaint.
    QRect m_ink;
    std::optional<InkLayout> m_inkFor;
};
