#pragma once

#include <QLineEdit>

// A one-line text box.
class TextBox : public QLineEdit
{
    Q_OBJECT
    // Written through this class's setText. Edits raise QLineEdit's
    // textChanged, which moc does not take as the NOTIFY of a property
    // declared here.
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // Filled by code, the box shows the beginning of the text, as a freshly
    // filled box does; QLineEdit would show its end.
    void setText(const QString& text);

signals:
    void DblClick();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setShaping(bool on);
};
