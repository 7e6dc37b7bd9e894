#pragma once

#include <QLineEdit>

// A one-line text box. Filled by code, it shows the beginning of its text
// (QLineEdit would show the end), and a line too long to be read in one box
// is drawn without shaping. Both follow every change of the text, since
// QLineEdit::setText is not virtual and may be called through a base
// pointer.
class TextBox : public QLineEdit
{
    Q_OBJECT
    // The bound field's value. Edits raise QLineEdit's textChanged, which
    // moc does not take as the NOTIFY of a property declared here.
    Q_PROPERTY(QString text READ text WRITE fill USER true)

public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // Fills the box as setText does, and shows the start also when the box
    // held that text already: setText then moves to the end and announces
    // no change. A long line is never laid out shaped.
    void fill(const QString& text);

signals:
    void DblClick();
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitText();
    void setShaping(bool on);

    // Set by an edit of the user's, which QLineEdit announces just before
    // the change of text it makes.
    bool m_edited = false;
};
