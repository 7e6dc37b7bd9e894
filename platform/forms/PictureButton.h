#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A 3D command button whose face is a picture with its label drawn in it;
// it has no caption of its own.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);
    ~PictureButton() override;

    void setFace(const QPixmap& face);
    QPixmap face() const { return m_face; }
    void setPointer(const QPixmap& icon, int hotX = 0, int hotY = 0);

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The second press of a double click: the button has no DblClick, so
    // it is not pressed again and raises no second Click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_face;
};
