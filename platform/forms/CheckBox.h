#pragma once

#include <QCheckBox>

// A check box whose Value is 0 (clear) or 1 (ticked). A mouse press raises
// MouseDown before the box's own click toggles it.
class CheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue USER true)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    ~CheckBox() override;

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }

signals:
    void MouseDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
