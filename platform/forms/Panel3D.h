#pragma once

#include <QFrame>

// A 3D panel that holds controls, with a raised bevel.
class Panel3D : public QFrame
{
    Q_OBJECT

public:
    explicit Panel3D(QWidget* parent = nullptr);
    ~Panel3D() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
