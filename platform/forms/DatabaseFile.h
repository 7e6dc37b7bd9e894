#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Database;
class TableView;

// The life of the file behind a data control: opening it (never creating
// it), checking that it holds the table, fields and indexes the window
// relies on, bringing a file of an earlier build to the current form, and
// trying again when it could not be used. Each cause is told in one box,
// once while the program runs, whichever window opens the file: later tries
// are silent until the cause changes or the file has been in use again.
class DatabaseFile
{
public:
    // The view it opens over the file's table.
    explicit DatabaseFile(TableView* view);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // A name without a folder is looked up in the current folder at open().
    void setName(const QString& name) { m_name = name; }
    QString name() const { return m_name; }
    void setTable(const QString& table) { m_table = table; }
    QString table() const { return m_table; }
    // What the window relies on; a file without it is not used.
    void requireField(const QString& field) { m_fields << field; }
    void requireIndex(const QString& index) { m_indexes << index; }

    // Opens the file and the view on its first record. A failure is told
    // unless this cause was told already.
    bool open();
    // For what the user asked and cannot have without the file: tries it
    // again when it is not open, and when it still cannot be used says why
    // in one box. True when the view is open.
    bool require();
    void close();
    bool isOpen() const;
    // The last open found the file held by another program: worth another
    // try at the next use.
    bool isBusy() const { return m_busy; }

private:
    bool failed(const QString& reason, int code);
    void report();
    QString checkSchema();
    bool upgrade();
    void reportEqualNames(const QList<QStringList>& collisions);

    TableView* m_view;
    std::unique_ptr<Database> m_db;
    QString m_name;
    QString m_table;
    QStringList m_fields;
    QStringList m_indexes;
    QString m_failure;
    bool m_busy = false;
    // The last failure was told by the open that met it.
    bool m_toldNow = false;
};
