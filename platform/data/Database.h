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
        // A text that is not valid UTF-8 loses bytes in its QString: with
        // `notUtf8` given, they are kept there as stored (the file's
        // encoding being UTF-8, as SQLite's is by default).
        QVariant value(int column, QByteArray* notUtf8 = nullptr) const;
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

    // What upgradeKeys() found and did.
    enum class Upgrade {
        Current,    // nothing to do: the file compares its keys the current way
        Upgraded,   // brought to the current form, in one transaction
        NotWritten, // the file could not be written now: left as it was
        Busy,       // another connection held it for writing all through the
                    // wait and it is still of the earlier form: what it will
                    // be is known only at a later try
        Failed,     // the file could not be read: left as it was
    };
    struct KeyUpgrade {
        Upgrade outcome = Upgrade::Current;
        // Stored texts that the key now finds equal under a unique index,
        // one group each: the table, the column, then the texts by rowid.
        QList<QStringList> collisions;
    };

    // The schema version this build writes (PRAGMA user_version).
    static constexpr int SchemaVersion = 1;

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the file read-write; fails on a missing file and on one that
    // is not a database. A file without write permission (even for root)
    // or on a read-only disk is opened to be read only: every write then
    // fails with SQLITE_READONLY.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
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
    // Whether a unique index holds exactly this one column.
    bool hasUniqueIndexOn(const QString& table, const QString& column);

    // The column the program keeps beside a text column: the text's key
    // (TextKey), or NULL where another program wrote the row without it.
    // Statements of this connection compute a key with text_key(x).
    static QString keyColumn(const QString& column) { return column + QStringLiteral("_key"); }
    // A file of an earlier build (user_version 0) compares its one-column
    // text indexes with SQLite's NOCASE, which folds A-Z only. Each such
    // index is rebuilt, same name and uniqueness, over the column's key
    // column, which is added and filled; where a unique index meets texts
    // that became equal, the first by rowid gets the key and the others
    // keep NULL, so every row stays as it was. All in one transaction. The
    // version is read again after every wait for the lock: another copy of
    // the program may have upgraded the file meanwhile.
    KeyUpgrade upgradeKeys();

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
    struct KeyIndex {
        QString index;
        QString table;
        QString column;
        bool unique = false;
    };

    void takeError(int code);
    int userVersion();
    bool readPlans(QList<KeyIndex>* plans);
    Upgrade afterRefusedLock();
    QList<KeyIndex> caseFoldedIndexes();
    bool rebuildOverKey(const KeyIndex& plan, QList<QStringList>* collisions);

    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    QString m_path;
    int m_lastCode = 0;
    QString m_lastError;
    QString m_lastEngineMessage;
};
