// The yardstick for the start-up benchmark: a bare Qt window of the main
// window's size with one stretched picture and one label, nothing else.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(557, 278);

    auto* picture = new QLabel(&window);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/bare/skin.png")));
    picture->setGeometry(2, 2, 553, 241);

    auto* label = new QLabel(QStringLiteral("Bare window"), &window);
    label->setGeometry(2, 250, 553, 20);

    window.show();
    return app.exec();
}
