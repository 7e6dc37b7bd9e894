#pragma once

#include <QComboBox>

// The drive list: the mounted volumes, each named by the folder it is
// mounted on.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);
    ~DriveList() override;

    QString Drive() const { return currentText(); }
    void setDrive(const QString& drive);

signals:
    void Change();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void picked();

    QString m_drive;
};
