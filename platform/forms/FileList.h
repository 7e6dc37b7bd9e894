#pragma once

#include <QListWidget>

// The file list: the regular files of Path (links to them included) whose
// names match Pattern, letter case ignored; hidden files are left out. FileName is the picked file without
// its folder.
class FileList : public QListWidget
{
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);
    ~FileList() override;

    // A trailing separator only at the root.
    QString Path() const { return m_path; }
    bool setPath(const QString& path);
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    QString FileName() const;

signals:
    void Click();
    void MouseMove();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fill();

    QString m_path;
    QString m_pattern = QStringLiteral("*");
};
