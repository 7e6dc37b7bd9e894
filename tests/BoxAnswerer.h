#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the message boxes that open while it lives, in turn: each answer
// is the text of the button to press, or "Enter" for the key. A box beyond
// the script (or every box, with no script) gets its default button, so no
// test ever hangs. `whileShown` runs while each box is up, before it is
// answered. Keeps what it saw of each box.
class BoxAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton;
    };

    explicit BoxAnswerer(const QStringList& answers = {});
    ~BoxAnswerer() override;

    QStringList texts() const;
    QStringList titles() const;

    QList<Seen> seen;
    std::function<void()> whileShown;

private:
    void answer();

    QStringList m_answers;
    QTimer m_timer;
};
