/*
 * Keeps each QTemporaryDir alive in a list; clearing the list deletes them, which removes their
 * folders.
 */
#include "TestFolders.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace TestSupport {

namespace {
std::vector<std::unique_ptr<QTemporaryDir>> folders;
}

QString freshFolder()
{
    folders.push_back(std::make_unique<QTemporaryDir>());
    return folders.back()->path();
}

void removeFolders()
{
    folders.clear();
}

} // namespace TestSupport
