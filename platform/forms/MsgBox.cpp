/*
 * Shows a modal message box over the active window, reads the buttons, the icon and the default
 * button from bit fields of the style, and turns the button chosen into an answer code.
 */
#include "MsgBox.h"

#include "Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(int style)
{
    // The icon values 16 to 64 lie in bits 0x70, apart from the button bits: style 36 (4 + 32)
    // gives Question here and Yes and No below.
    switch (style & 0x70) {
    case MsgBoxStyle::Critical:
        return QMessageBox::Critical;
    case MsgBoxStyle::Question:
        return QMessageBox::Question;
    case MsgBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int MsgBox(const QString& prompt, int style, const QString& title,
           const QString& helpFile, int context)
{
    Q_UNUSED(helpFile);
    Q_UNUSED(context);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? Forms::AppTitle : title);
    // A prompt may quote a card's name or other stored text: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setIcon(iconOf(style));

    const bool yesNo = (style & 0x0f) == MsgBoxStyle::YesNo;
    QList<QAbstractButton*> buttons;
    if (yesNo) {
        buttons << box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        buttons << box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        // Escape answers No.
        box.setEscapeButton(buttons.at(1));
    } else {
        buttons << box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(buttons.at(0));
    }
    // DefaultButton2 on an OK-only box falls back to its one button.
    const int defaultIndex = (style & MsgBoxStyle::DefaultButton2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultIndex)));

    box.exec();
    if (!yesNo)
        return MsgBoxAnswer::Ok;
    return box.clickedButton() == buttons.at(0) ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}
