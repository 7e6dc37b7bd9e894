#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// Small "Agenda.mdb" files for the suites, made with the delivered schema,
// and a second connection to look at them the way another program would.
namespace AgendaFixture {

// A fresh folder holding "Agenda.mdb" with the given cards (in this order)
// and catalogue entries; the other fields are made from the name.
QString make(const QStringList& cards, const QStringList& software = {});
// Runs more SQL on a file (a trigger, a dropped index, ...).
void exec(const QString& path, const QString& sql);
// The first column of every row of a query.
QVariantList column(const QString& path, const QString& sql);
QVariant value(const QString& path, const QString& sql);
QByteArray bytes(const QString& path);

} // namespace AgendaFixture

// Answers every message box that opens while it lives, pressing its default
// button, and keeps the titles and texts it saw.
class BoxAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit BoxAnswerer(QObject* parent = nullptr);
    ~BoxAnswerer() override;

    QStringList titles;
    QStringList texts;

private:
    void answer();

    QTimer m_timer;
};
