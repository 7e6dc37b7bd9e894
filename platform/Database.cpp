#include "Database.h"

#include <QFileInfo>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// The other window's connection or another program may hold the file for a
// moment; a longer wait would freeze the window, since everything runs on
// one thread.
constexpr int BusyTimeoutMs = 1000;

QString reasonFor(int code)
{
    // Masking keeps the primary code: SQLITE_READONLY_DIRECTORY, 8 | (6 << 8) = 1544, becomes 1544
    // & 0xff = 8, SQLITE_READONLY, and gets that reason.
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
        return QStringLiteral("o ficheiro não pode ser aberto");
    case SQLITE_NOTADB:
        return QStringLiteral("o ficheiro não é uma base de dados");
    case SQLITE_CORRUPT:
        return QStringLiteral("o ficheiro está danificado");
    case SQLITE_READONLY:
        return QStringLiteral("o ficheiro só permite leitura");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("a base de dados está ocupada por outro programa; "
                              "tente de novo dentro de momentos");
    case SQLITE_FULL:
        return QStringLiteral("o disco está cheio");
    case SQLITE_IOERR:
        return QStringLiteral("houve um erro de leitura ou escrita no disco");
    case SQLITE_NOMEM:
        return QStringLiteral("falta memória");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("a base de dados recusou os valores");
    default:
        // Codes without a known cause keep the full extended number and SQLite's generic words.
        return QStringLiteral("erro da base de dados (%1: %2)")
            .arg(code)
            .arg(QString::fromUtf8(sqlite3_errstr(code)));
    }
}

// Whether the file or folder lets anyone write: the mode bits, not access()
// (root may write anywhere), and the immutable attribute, which stops root
// too. Read without opening the file, whose locks a close would drop.
bool writable(const QString& path)
{
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // Any one of the owner, group or other write bits counts as writable.
    if ((QFileInfo(path).permissions() & write) == 0)
        return false;
    struct statx info = {};
    // If statx fails, the attribute test is skipped and the path counts as writable. The attribute
    // counts only where the mask says the file system reports it.
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_BASIC_STATS, &info) == 0
        && (info.stx_attributes_mask & STATX_ATTR_IMMUTABLE) && (info.stx_attributes & STATX_ATTR_IMMUTABLE))
        return false;
    return true;
}

QString folderReadOnly(const QString& folder)
{
    return QStringLiteral("a pasta «%1» só permite leitura, e a base de dados precisa de criar nela "
                          "um ficheiro de diário para gravar")
        .arg(folder);
}

} // namespace

Database::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Database::Statement::bind(int index, const QVariant& value)
{
    // A null QVariant of any type binds SQL NULL.
    if (value.isNull()) {
        sqlite3_bind_null(m_stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(m_stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_stmt, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because this local array dies at
        // the end of the case.
        sqlite3_bind_blob64(m_stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    // Any other type, such as QString or a date, is bound as its UTF-8 text from toString().
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text64(m_stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

bool Database::Statement::next()
{
    // Needs a statement set up by prepare(), since the error goes to the database through m_db.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE ends the rows without an error; any other code marks the statement failed and
    // stores the error on the connection.
    if (rc != SQLITE_DONE) {
        m_failed = true;
        m_db->takeError(sqlite3_extended_errcode(m_db->m_db));
    }
    return false;
}

QVariant Database::Statement::value(int column) const
{
    // The type follows each value's storage class in this row, not the column's declared type;
    // NULL gives an invalid QVariant.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, column);
        // The byte count is read after the blob pointer, so it matches the bytes that pointer
        // gives.
        return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)));
    }
    default:
        return QVariant();
    }
}

qint64 Database::Statement::integer(int column) const
{
    // Converts whatever is stored to an integer; NULL reads as 0.
    return sqlite3_column_int64(m_stmt, column);
}

void Database::Statement::finish()
{
    // Resetting ends the statement's read so it can run again. Clearing sets every parameter back
    // to NULL, and the failed flag is dropped for the next use.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_failed = false;
}

Database::Database() = default;

Database::~Database()
{
    close();
}

bool Database::open(const QString& path)
{
    // Any earlier connection is closed first, and m_path is kept even on failure because takeError
    // later tests that path.
    close();
    clearError();
    m_path = path;
    // The flags lack SQLITE_OPEN_CREATE, so a missing file would fail anyway; checking first gives
    // the specific reason.
    if (!QFileInfo::exists(path)) {
        setError(SQLITE_CANTOPEN, QStringLiteral("o ficheiro não existe"));
        return false;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even on failure; its extended code is more precise than rc,
        // and the handle must still be closed.
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        setError(code, reasonFor(code));
        return false;
    }
    m_db = db;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    // The first statement reads the header: a file that is not a database
    // fails here rather than later.
    if (!exec(QStringLiteral("PRAGMA synchronous = FULL"))
        || !exec(QStringLiteral("SELECT count(*) FROM sqlite_schema"))) {
        // After close, setError replaces the engine message with the generic words for the code,
        // since the handle's own message is gone.
        const int code = m_lastCode;
        const QString text = m_lastError;
        close();
        setError(code, text);
        return false;
    }
    // A file without write permission stays as it is, even for root; so
    // does one in a folder where SQLite cannot make its journal.
    if (sqlite3_db_readonly(m_db, "main") == 1 || !writable(path)) {
        close();
        setError(SQLITE_READONLY, reasonFor(SQLITE_READONLY));
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // Writing needs a journal file beside the database, so the folder is tested as well as the
    // file.
    if (!writable(folder)) {
        close();
        setError(SQLITE_READONLY_DIRECTORY, folderReadOnly(folder));
        return false;
    }
    return true;
}

void Database::close()
{
    // sqlite3_close_v2 defers the real close while statements are still unfinalised; nulling m_db
    // makes later calls report misuse.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Database::prepare(Statement& statement, const QString& sql)
{
    // Any earlier statement is finalised so one Statement object can be prepared again, and the
    // back pointer is set even when preparing fails.
    sqlite3_finalize(statement.m_stmt);
    statement.m_stmt = nullptr;
    statement.m_db = this;
    statement.m_failed = false;
    if (!m_db) {
        setError(SQLITE_MISUSE, QStringLiteral("a base de dados não está aberta"));
        return false;
    }
    const QByteArray text = sql.toUtf8();
    // Only the first statement of the text is compiled: for "A; B" only A runs, because the tail
    // is ignored.
    const int rc = sqlite3_prepare_v3(m_db, text.constData(), text.size(),
                                      SQLITE_PREPARE_PERSISTENT, &statement.m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        takeError(sqlite3_extended_errcode(m_db));
        sqlite3_finalize(statement.m_stmt);
        statement.m_stmt = nullptr;
        return false;
    }
    return true;
}

bool Database::exec(const QString& sql, const QVariantList& parameters)
{
    Statement statement;
    if (!prepare(statement, sql))
        return false;
    // Parameters are 1-based, so parameters[0] binds ?1.
    for (int i = 0; i < parameters.size(); ++i)
        statement.bind(i + 1, parameters.at(i));
    // Steps to the end and discards any rows; an error stops the loop and sets failed().
    while (statement.next()) {
    }
    const bool ok = !statement.failed();
    statement.finish();
    return ok;
}

qint64 Database::lastInsertRowid() const
{
    // With no connection, both counts are 0.
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::hasTable(const QString& table, QString* storedName)
{
    Statement statement;
    if (!prepare(statement, QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE")))
        return false;
    statement.bind(1, table);
    const bool found = statement.next();
    // The stored spelling is returned, since the match ignores case: asking for "clientes" may
    // give "Clientes".
    if (found && storedName)
        *storedName = statement.value(0).toString();
    statement.finish();
    return found;
}

QStringList Database::columns(const QString& table)
{
    QStringList names;
    Statement statement;
    // An unknown table gives no rows, so the result is an empty list, the same as a failed
    // prepare.
    if (!prepare(statement, QStringLiteral("SELECT name FROM pragma_table_info(?1)")))
        return names;
    statement.bind(1, table);
    while (statement.next())
        names << statement.value(0).toString();
    statement.finish();
    return names;
}

QString Database::indexTable(const QString& index)
{
    Statement statement;
    if (!prepare(statement, QStringLiteral(
            "SELECT tbl_name FROM sqlite_schema WHERE type = 'index' AND name = ?1 COLLATE NOCASE")))
        return {};
    statement.bind(1, index);
    const QString table = statement.next() ? statement.value(0).toString() : QString();
    statement.finish();
    return table;
}

QList<Database::IndexColumn> Database::indexColumns(const QString& index)
{
    QList<IndexColumn> keys;
    Statement statement;
    // key = 1 keeps the key columns and drops the rowid the index also stores. An expression
    // column has a NULL name, which reads as empty text.
    if (!prepare(statement, QStringLiteral(
            "SELECT name, coll, desc FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno")))
        return keys;
    statement.bind(1, index);
    while (statement.next())
        keys.append({statement.value(0).toString(), statement.value(1).toString(),
                     statement.integer(2) != 0});
    statement.finish();
    return keys;
}

void Database::setError(int code, const QString& text)
{
    m_lastCode = code;
    m_lastError = text;
    // Without a handle, only SQLite's generic words for the code are available.
    m_lastEngineMessage = QString::fromUtf8(sqlite3_errstr(code));
}

void Database::clearError()
{
    m_lastCode = 0;
    m_lastError.clear();
    m_lastEngineMessage.clear();
}

void Database::takeError(int code)
{
    m_lastCode = code;
    m_lastError = reasonFor(code);
    // A write that cannot open the journal or write the file: say which of
    // the two became read-only since the file was opened.
    const int primary = code & 0xff;
    // For example, SQLITE_IOERR_WRITE, 778, masks to 10, SQLITE_IOERR. The file is tested before
    // the folder, so a read-only file wins over a read-only folder.
    if (m_db && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR)) {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!writable(m_path))
            m_lastError = reasonFor(SQLITE_READONLY);
        else if (!writable(folder))
            m_lastError = folderReadOnly(folder);
    }
    // The handle's own message names the table, column or constraint involved.
    m_lastEngineMessage = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                               : QString::fromUtf8(sqlite3_errstr(code));
}

QString Database::quoted(const QString& identifier)
{
    QString text = identifier;
    // Inner quotes are doubled: my"tab becomes "my""tab".
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
