/*
 * One-line frameless text box that reports mouse moves and double-clicks as signals and accepts
 * text of any length.
 */
#pragma once

#include <QLineEdit>

// A one-line text box.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

signals:
    void DblClick();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
