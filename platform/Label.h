#pragma once

#include "MouseControl.h"

// A label of the forms toolkit: transparent and centred unless told
// otherwise; it takes its own mouse moves, so the container under it sees
// none.
class Label : public MouseLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    void setOpaque(quint32 backColor);

signals:
    void Click();
    void DblClick();
    void MouseMove();

private:
    void raiseClick() override { emit Click(); }
    void raiseDblClick() override { emit DblClick(); }
    void raiseMouseMove() override { emit MouseMove(); }
};
