#include "Sitoteca.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sitoteca"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/sitoteca.png")));

    auto* main = new Sitoteca;
    main->setAttribute(Qt::WA_DeleteOnClose);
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
