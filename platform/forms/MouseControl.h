#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

// The mouse of a control that raises its own Click and MouseMove: it takes
// every mouse event, so the container under it sees none; a click is the
// left button let go over the control; the second press of a double click
// raises DblClick (where the control has one) and its release no Click.
template<class Base>
class MouseControl : public Base
{
public:
    using Base::Base;

protected:
    virtual void raiseClick() = 0;
    virtual void raiseDblClick() {}
    virtual void raiseMouseMove() = 0;

    void mouseMoveEvent(QMouseEvent* event) override
    {
        event->accept();
        raiseMouseMove();
    }

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (std::exchange(m_secondPress, false))
            return;
        if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()))
            raiseClick();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        event->accept();
        m_secondPress = true;
        raiseDblClick();
    }

private:
    bool m_secondPress = false;
};

// The bases of the label and the image controls.
using MouseLabel = MouseControl<QLabel>;
using MouseWidget = MouseControl<QWidget>;
