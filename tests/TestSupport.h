#pragma once

#include "SoundOutput.h"
#include "TestFolders.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// Runs the application's own event loop, as the program does, and returns
// its status; 99 when nothing has ended it within 3 s.
int runApplication();

// A double click as the window system delivers it to a widget: press,
// release, the second press as a double click, release.
void doubleClick(QWidget* target, QPoint at = {});

} // namespace TestSupport

// QTEST_MAIN at 96 dpi, removing the test folders at the end.
#define SITOTECA_TEST_MAIN(TestObject) \
    int main(int argc, char* argv[]) \
    { \
        int status = 0; \
        { \
            QApplication app(argc, argv); \
            app.setAttribute(Qt::AA_Use96Dpi, true); \
            TestObject test; \
            status = QTest::qExec(&test, argc, argv); \
        } \
        TestSupport::removeFolders(); \
        return status; \
    }
