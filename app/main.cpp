#include "Sitoteca.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sitoteca"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/sitoteca.png")));

    auto* main = new Sitoteca;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    return app.exec();
}
