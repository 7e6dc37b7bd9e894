#pragma once

#include <QPlainTextEdit>

// A text box of several lines with a vertical scroll bar and an optional
// limit on its length.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget* parent = nullptr);
    ~TextArea() override;

    void setMaxLength(int characters);
    int maxLength() const { return m_maxLength; }
    QString text() const { return toPlainText(); }
    void setText(const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void enforceMaxLength();

    int m_maxLength = 0;
};
