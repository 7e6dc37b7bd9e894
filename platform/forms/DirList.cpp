/*
 * Shows the open folder's chain from the root down, each level indented two spaces more, then its
 * subfolders one level deeper; each item keeps its absolute path under PathRole. Opening an item
 * goes through setPath, which checks the folder before m_path changes, refills the list and raises
 * Change.
 */
#include "DirList.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>

namespace {
const int PathRole = Qt::UserRole;
}

DirList::DirList(QWidget* parent)
    : QListWidget(parent)
{
    setMouseTracking(true);
    m_path = QDir::currentPath();
    fill();
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString path = item->data(PathRole).toString();
        // Opening the folder already open does nothing; a folder setPath refuses raises
        // pathRefused and leaves the list as it was.
        if (path != m_path && !setPath(path))
            emit pathRefused(path);
    });
}

DirList::~DirList() = default;

bool DirList::setPath(const QString& path)
{
    const QFileInfo info(QDir::cleanPath(path));
    // A folder needs both read and search permission for its entries to be listed.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    m_path = info.absoluteFilePath();
    fill();
    emit Change();
    return true;
}

void DirList::fill()
{
    clear();
    QStringList above;
    // Climbs with cdUp until it fails at the root, prepending each level, so /usr/share gives /,
    // /usr, /usr/share in that order.
    for (QDir dir(m_path);; ) {
        above.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : above) {
        const QString name = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, folder);
        ++depth;
    }
    // The open folder is the last of the chain and becomes the current row.
    setCurrentRow(count() - 1);

    const QDir current(m_path);
    const QStringList inside = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : inside) {
        // Here depth equals the chain's length, so subfolders sit one level below the open folder.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, current.absoluteFilePath(name));
    }
}

void DirList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    event->accept();
}
