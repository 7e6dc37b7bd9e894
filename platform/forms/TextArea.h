#pragma once

#include <QPlainTextEdit>

// A text box of several lines with a vertical scroll bar and an optional
// limit on what the user may type into it. Tab moves on to the next control.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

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
    void noteChange(int position, int removed, int added);
    void enforceMaxLength();

    int m_maxLength = 0;
    bool m_settingText = false;
    int m_changeEnd = 0;
    int m_added = 0;
};
