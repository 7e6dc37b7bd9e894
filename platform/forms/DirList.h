#pragma once

#include <QListWidget>

// The folder list: the open folder with the folders above it, then the
// folders inside it. Opening one (double click, Enter) makes it the Path and
// raises Change. It never changes the program's current folder.
class DirList : public QListWidget
{
    Q_OBJECT

public:
    explicit DirList(QWidget* parent = nullptr);
    ~DirList() override;

    QString Path() const { return m_path; }
    // False, and nothing changes, when the folder cannot be read.
    bool setPath(const QString& path);

signals:
    void Change();
    // The user opened a folder that cannot be read; the list stays as it was.
    void pathRefused(const QString& path);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fill();

    QString m_path;
};
