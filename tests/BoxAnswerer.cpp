/*
 * Answers message boxes from a zero-interval timer that polls for the active modal widget. When
 * that widget is a visible QMessageBox, answer() records its text, title, icon, buttons and
 * default button in seen and runs whileShown. It then presses the button named by the next script
 * entry. texts() and titles() project seen for a test's checks.
 */
#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

BoxAnswerer::BoxAnswerer(const QStringList& answers)
    : m_answers(answers)
{
    // Polled rather than fired once: a cue lets pending events run before
    // the box opens.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
    m_timer.start();
}

BoxAnswerer::~BoxAnswerer() = default;

QStringList BoxAnswerer::texts() const
{
    QStringList all;
    for (const Seen& box : seen)
        all << box.text;
    return all;
}

QStringList BoxAnswerer::titles() const
{
    QStringList all;
    for (const Seen& box : seen)
        all << box.title;
    return all;
}

void BoxAnswerer::answer()
{
    // Any other modal widget, or a box not yet visible, is left for a later tick.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    Seen now;
    now.text = box->text();
    now.title = box->windowTitle();
    now.icon = box->icon();
    for (QAbstractButton* button : box->buttons())
        now.buttons << button->text();
    if (box->defaultButton())
        now.defaultButton = box->defaultButton()->text();
    seen << now;
    if (whileShown)
        whileShown();

    // Each box consumes one script entry, in order; an exhausted script gives an empty answer.
    const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    if (answer == QLatin1String("Enter")) {
        QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == answer) {
            button->click();
            return;
        }
    }
    // When no button matches, the default is clicked, or with none the box is closed with result
    // 0, so nothing waits on it.
    if (QAbstractButton* button = box->defaultButton())
        button->click();
    else
        box->done(0);
}
