// Opens the main window on the "Agenda.mdb" of the folder named on the
// command line, as a new run of the program does, opens the agenda panel
// with a click on BotAgenda and prints the size of the picture that
// WebScreen shows for the first card.

#include "Image.h"
#include "Picture.h"
#include "Sitoteca.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setDecodingLimit(); // as the program's own start does
    if (argc < 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    int status = 1;
    {
        Sitoteca window;
        window.show();
        QCoreApplication::processEvents();
        if (auto* button = window.findChild<QWidget*>(QStringLiteral("BotAgenda")))
            QTest::mouseClick(button, Qt::LeftButton);
        if (const auto* image = window.findChild<Image*>(QStringLiteral("WebScreen"))) {
            const QSize size = image->picture().size();
            std::printf("%dx%d\n", size.width(), size.height());
            status = 0;
        }
    }
    return status;
}
