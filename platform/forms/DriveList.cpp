/*
 * Lists the root paths of the valid, ready mounted volumes, sorted and without duplicates, then
 * shows the one holding the current folder; a pick raises Change only when it differs from the
 * drive last shown.
 */
#include "DriveList.h"

#include <QDir>
#include <QMouseEvent>
#include <QStorageInfo>

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    setMouseTracking(true);
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
    addItems(roots);

    // The drive of the current folder: the deepest mount point holding it.
    setDrive(QStorageInfo(QDir::currentPath()).rootPath());
    connect(this, &QComboBox::activated, this, &DriveList::picked);
}

DriveList::~DriveList() = default;

void DriveList::setDrive(const QString& drive)
{
    int index = findText(drive);
    if (index < 0) {
        // A drive that is not among the listed volumes is added at the end so it can still be
        // shown.
        addItem(drive);
        index = count() - 1;
    }
    setCurrentIndex(index);
    m_drive = drive;
}

// Picking the drive already shown is no change.
void DriveList::picked()
{
    if (currentText() == m_drive)
        return;
    m_drive = currentText();
    emit Change();
}

void DriveList::mouseMoveEvent(QMouseEvent* event)
{
    QComboBox::mouseMoveEvent(event);
    event->accept();
}
