/*
 * runApplication arms a 3 s single-shot timer that exits the loop with 99, then enters the loop.
 * doubleClick sends the QTest mouse events for one double click, in order.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QTimer>

namespace TestSupport {

int runApplication()
{
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(3000);
    return QCoreApplication::exec();
}

void doubleClick(QWidget* target, QPoint at)
{
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

} // namespace TestSupport
