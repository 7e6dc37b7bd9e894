#pragma once

#include <QObject>
#include <QString>

// The common dialog as the windows use it: a holder of three texts that is
// never shown.
class CommonDialog : public QObject
{
    Q_OBJECT

public:
    explicit CommonDialog(QObject* parent = nullptr);
    ~CommonDialog() override;

    QString Filter;
    QString InitDir;
    QString FileName;
};
