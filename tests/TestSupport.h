#pragma once

#include <QString>

class QWidget;

namespace TestSupport {

// A fresh empty folder that lives as long as the test program.
QString freshFolder();

} // namespace TestSupport
