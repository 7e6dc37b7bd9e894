#pragma once

#include <QString>

namespace TestSupport {

// A fresh empty folder that lives until removeFolders().
QString freshFolder();
void removeFolders();

} // namespace TestSupport
