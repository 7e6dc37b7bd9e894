#include "Forms.h"
#include "Sitoteca.h"
#include "SoundOutput.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

namespace {

int run(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sitoteca"));
    QApplication::setWindowIcon(QIcon(Forms::picture("sitoteca")));
    // The server answers while the window is built; the first card's cue
    // then finds the connection made.
    SoundOutput::instance().connectAhead();

    // Not deleted on close: a handler that played a cue may still be on the
    // stack when the window is closed. It goes with the others below.
    auto* main = new Sitoteca;
    main->show();
    const int status = app.exec();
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
