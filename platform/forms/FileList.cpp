#include "FileList.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

FileList::FileList(QWidget* parent)
    : QListWidget(parent)
{
    setMouseTracking(true);
    m_path = QDir::currentPath();
    fill();
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

FileList::~FileList() = default;

bool FileList::setPath(const QString& path)
{
    const QFileInfo info(QDir::cleanPath(path));
    if (!info.isDir())
        return false;
    m_path = info.absoluteFilePath();
    fill();
    return true;
}

void FileList::setPattern(const QString& pattern)
{
    m_pattern = pattern;
    fill();
}

QString FileList::FileName() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->text() : QString();
}

void FileList::fill()
{
    clear();
    QDir folder(m_path);
    folder.setNameFilters(m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    folder.setFilter(QDir::Files);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    // QDir matches name filters case-insensitively. It drops a FIFO, device
    // or socket but keeps a link to one, which would block whoever opens it:
    // only regular files are listed.
    for (const QFileInfo& entry : folder.entryInfoList()) {
        if (entry.isFile())
            addItem(entry.fileName());
    }
}

// Picking a file with the arrow keys counts as a click, as it does with the
// mouse.
void FileList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit Click();
}

void FileList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    event->accept();
    emit MouseMove();
}
