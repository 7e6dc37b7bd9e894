#include "EndSignals.h"
#include "Form.h"
#include "Forms.h"
#include "Picture.h"
#include "Sitoteca.h"
#include "SoundOutput.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

namespace {

// Ended from outside (logout, shutdown, Ctrl+C), the program ends as its
// windows would close, with nobody there to answer: each stores what it
// holds without a question, no farewell is shown, and the event loop
// returns, leaving any handler still on the stack to return at once.
void endUnattended()
{
    Form::setUnattended(true);
    QList<QPointer<Form>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<Form*>(window))
            windows << form;
    }
    for (const QPointer<Form>& form : windows) {
        if (form)
            form->unload();
    }
    Forms::End();
}

int run(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setDecodingLimit();
    QApplication::setApplicationName(QStringLiteral("Sitoteca"));
    QApplication::setWindowIcon(QIcon(Forms::picture("sitoteca")));
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &app, &endUnattended);
    // The server answers while the window is built; the first card's cue
    // then finds the connection made.
    SoundOutput::instance().connectAhead();

    // Goes when it closes, like every window of the program; a handler
    // still running keeps it until that handler returns.
    auto* main = new Sitoteca;
    main->setAttribute(Qt::WA_DeleteOnClose);
    int status = 0;
    // A signal taken while a box of the window's load waited has ended the
    // program already.
    if (!Forms::ending()) {
        main->show();
        status = app.exec();
    }
    // Windows still there after the end close their databases here.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows << window;
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    return run(argc, argv);
}
