#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One connection to an existing SQLite file. It never creates the file:
// a missing file is an error. Every value goes into SQL as a bound
// parameter. Functions return success and keep the last error (SQLite's
// extended code and a Portuguese text) for the caller to report.
class Database
{
public:
    // A prepared statement of this connection. Each use binds, steps and
    // reads, and finish() resets it, so no statement holds a read
    // transaction between events.
    class Statement
    {
    public:
        Statement() = default;
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement();

        bool isPrepared() const { return m_stmt != nullptr; }
        void bind(int index, const QVariant& value);
        // true while a row is ready; on the end or an error false, with the
        // error (if any) kept by the database.
        bool next();
        bool failed() const { return m_failed; }
        QVariant value(int column) const;
        qint64 integer(int column) const;
        void finish();

    private:
        friend class Database;
        Database* m_db = nullptr;
        sqlite3_stmt* m_stmt = nullptr;
        bool m_failed = false;
    };

    struct IndexColumn {
        QString name;
        QString collation;
        bool descending = false;
    };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file read-write; fails on a missing file, on one that is
    // not a database and on one that can only be read.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    bool prepare(Statement& statement, const QString& sql);
    // Runs one statement with the given parameters, reading no rows.
    bool exec(const QString& sql, const QVariantList& parameters = {});
    qint64 lastInsertRowid() const;
    int changes() const;

    // Schema, as the file itself says (names compare case-insensitively).
    bool hasTable(const QString& table, QString* storedName = nullptr);
    QStringList columns(const QString& table);
    // The index's table, or empty text when there is no such index.
    QString indexTable(const QString& index);
    QList<IndexColumn> indexColumns(const QString& index);

    // The last error: SQLite's extended result code (0 when none) and its
    // text, in Portuguese where the cause is known.
    int lastCode() const { return m_lastCode; }
    QString lastError() const { return m_lastError; }
    // SQLite's own words for the last error, naming columns and constraints.
    QString lastEngineMessage() const { return m_lastEngineMessage; }
    void setError(int code, const QString& text);
    void clearError();

    static QString quoted(const QString& identifier);

private:
    void takeError(int code);

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_lastCode = 0;
    QString m_lastError;
    QString m_lastEngineMessage;
};
