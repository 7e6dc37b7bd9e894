#pragma once

#include <QFrame>

// A picture box used as a container. Its children are placed in twips, or
// in centimetres when its scale says so; a child's Left in centimetres is
// kept as the single-precision number last written and read back exactly,
// while the child is drawn at the nearest pixel.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    enum class Scale { Twips, Centimetres };
    enum class Border { None, FixedSingleFlat, FixedSingleSunken };

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    void setScale(Scale scale) { m_scale = scale; }
    Scale scale() const { return m_scale; }
    void setBorder(Border border);

    // Places a child given in twips from the top-left of the inner area.
    void place(QWidget* child, int left, int top, int width, int height);

    // Left of a child in the container's scale, and a move to a new Left.
    float left(const QWidget* child) const;
    void move(QWidget* child, float left);

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int leftPixels(float left) const;
    void clip(QWidget* child) const;

    Scale m_scale = Scale::Twips;
};
