#pragma once

#include <QLabel>

// A label of the forms toolkit: transparent and centred unless told
// otherwise; it takes its own mouse moves, so the container under it sees
// none.
class Label : public QLabel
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
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The second press of a double click raised DblClick; its release
    // raises no Click.
    bool m_secondPress = false;
};
