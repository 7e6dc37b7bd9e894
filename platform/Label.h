#pragma once

#include <QLabel>
#include <QRect>

// A label of the forms toolkit: transparent and centred unless told
// otherwise; it takes its own mouse moves, so the container under it sees
// none.
class Label : public QLabel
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect inkRect();

    // Where the glyphs of a one-line caption lie, for the text and size
    // it was worked out for; null for a caption drawn whole at any repaint.
    QRect m_ink;
    QString m_inkText;
    QSize m_inkSize;
    bool m_inkKnown = false;
    // The second press of a double click raised DblClick; its release
    // raises no Click.
    bool m_secondPress = false;
};
