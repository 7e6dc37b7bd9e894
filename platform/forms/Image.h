#pragma once

#include "MouseControl.h"

#include <QPixmap>

// An image control: shows its picture stretched to its frame or at its
// natural size from the top-left corner; transparent where it has none.
class Image : public MouseWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture USER true)
    Q_PROPERTY(QPixmap placeholder READ placeholder WRITE setPlaceholder)

public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    QPixmap picture() const;
    void setPicture(const QPixmap& picture);
    // A picture built into the program, by its name (a string that lasts,
    // such as a literal): decoded the first time it is drawn or asked for,
    // so a holder that stays hidden costs nothing.
    void setBuiltInPicture(const char* name);
    // Another image's picture shows here too.
    void takePicture(const Image* other) { setPicture(other->picture()); }

    void setStretch(bool stretch);
    void setBorder(bool single);
    void setPointer(const QPixmap& icon, int hotX = 0, int hotY = 0);

    // What a data control shows here for a stored picture it cannot decode.
    QPixmap placeholder() const { return m_placeholder; }
    void setPlaceholder(const QPixmap& picture) { m_placeholder = picture; }

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // An image has no DblClick: the second press of a double click does
    // nothing.
    void raiseClick() override { emit Click(); }
    void raiseMouseMove() override { emit MouseMove(); }
    QRect pictureRect() const;

    mutable QPixmap m_picture;
    mutable const char* m_builtIn = nullptr; // not decoded yet
    QPixmap m_placeholder;
    QPixmap m_scaled; // the stretched picture, drawn again at each repaint
    bool m_stretch = false;
    bool m_border = false;
};
