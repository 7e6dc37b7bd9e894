#include "Database.h"

#include "TextKey.h"

#include <QFileInfo>
#include <QHash>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

namespace {

// The other window's connection or another program may hold the file for a
// moment; a longer wait would freeze the window, since everything runs on
// one thread.
constexpr int BusyTimeoutMs = 1000;

// Picks the text by the primary code in the low byte, so an extended code such as
// SQLITE_IOERR_WRITE falls into its primary case; unknown codes show the full code and SQLite's
// own string.
QString reasonFor(int code)
{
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
        return QStringLiteral("erro da base de dados (%1: %2)")
            .arg(code)
            .arg(QString::fromUtf8(sqlite3_errstr(code)));
    }
}

// text_key(x): TextKey::make of a text, NULL for NULL. Known to this
// connection only, and used only in its statements, never in the schema,
// so the file stays readable and writable by any SQLite program.
void textKeyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The function is registered with one argument, so arguments[0] always exists; NULL in gives
    // NULL out, so a row without a text keeps no key.
    sqlite3_value* value = arguments[0];
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The byte count is read after sqlite3_value_text, so it measures the UTF-8 form just fetched;
    // SQLITE_TRANSIENT makes SQLite copy the key before the local QByteArray is freed.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const QByteArray key = TextKey::make(QString::fromUtf8(text, sqlite3_value_bytes(value))).toUtf8();
    sqlite3_result_text64(context, key.constData(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool busy(int code)
{
    // Masks to the primary code, so extended forms such as SQLITE_BUSY_SNAPSHOT also count as
    // busy.
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Failures that say the file cannot be written at the moment (its folder,
// its disk, another program holding it), not that it is damaged.
bool writeRefused(int code)
{
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

// Whether the file or folder lets anyone write: the mode bits, not access()
// (root may write anywhere), and the immutable attribute, which stops root
// too. Read without opening the file, whose locks a close would drop.
bool writable(const QString& path)
{
    // Any one of the three write bits is enough: a file writable only by its group still counts as
    // writable.
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if ((QFileInfo(path).permissions() & write) == 0)
        return false;
    // If statx fails, the mode bits decide alone; the immutable bit counts only when
    // stx_attributes_mask says the filesystem reports it.
    struct statx info = {};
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

// Parameter indexes are 1-based. A null QVariant of any type binds NULL; bools and integers bind
// as 64-bit integers and byte arrays as blobs. Anything else binds as the text
// QVariant::toString() gives, and SQLITE_TRANSIENT makes SQLite copy the local bytes.
void Database::Statement::bind(int index, const QVariant& value)
{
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
        sqlite3_bind_blob64(m_stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text64(m_stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

bool Database::Statement::next()
{
    // SQLITE_DONE ends the rows without error; any other code marks the statement failed and hands
    // the connection's extended code to takeError, so lastError names the cause.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        m_db->takeError(sqlite3_extended_errcode(m_db->m_db));
    }
    return false;
}

QVariant Database::Statement::value(int column, QByteArray* notUtf8) const
{
    // Converts by the stored type of this row's cell, not the column's declared type, so one
    // column may yield different QVariant types on different rows; NULL gives an invalid QVariant.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, column);
        return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_stmt, column)));
    }
    case SQLITE_TEXT: {
        const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                                  sqlite3_column_bytes(m_stmt, column));
        // notUtf8 is written only when the text is invalid, so a caller reading several cells must
        // clear it between calls to tell them apart.
        if (notUtf8 && !text.isValidUtf8())
            *notUtf8 = text.toByteArray();
        return QVariant(QString::fromUtf8(text));
    }
    default:
        return QVariant();
    }
}

qint64 Database::Statement::integer(int column) const
{
    // No type check: SQLite converts the cell, and NULL reads as 0.
    return sqlite3_column_int64(m_stmt, column);
}

void Database::Statement::finish()
{
    // Resetting releases what the statement held and clear_bindings sets every parameter back to
    // NULL; because m_failed is cleared too, failed() must be read before this call.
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
    // Reusing the object drops any earlier connection first; the path is kept even on failure,
    // since takeError uses it to check the file and folder.
    close();
    clearError();
    m_path = path;
    // Checked beforehand to give a specific reason; the open flags lack SQLITE_OPEN_CREATE, so
    // SQLite would not create the file either.
    if (!QFileInfo::exists(path)) {
        setError(SQLITE_CANTOPEN, QStringLiteral("o ficheiro não existe"));
        return false;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   writable(path) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may return a handle even when opening fails; its extended code is read before it
        // is closed, and sqlite3_close accepts a null handle.
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        setError(code, reasonFor(code));
        return false;
    }
    m_db = db;
    // Extended codes let takeError and writeRefused see the exact cause; the timeout makes SQLite
    // retry a locked file for up to BusyTimeoutMs before returning SQLITE_BUSY.
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    // Functions belong to the connection, so text_key is registered again on every open;
    // SQLITE_DETERMINISTIC tells SQLite that equal inputs give equal keys.
    sqlite3_create_function_v2(m_db, "text_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               textKeyFunction, nullptr, nullptr, nullptr);
    // The first statement reads the header: a file that is not a database
    // fails here rather than later.
    if (!exec(QStringLiteral("PRAGMA synchronous = FULL"))
        || !exec(QStringLiteral("SELECT count(*) FROM sqlite_schema"))) {
        // Code and text are copied out before close() and set again, so the engine message becomes
        // SQLite's generic text for the code rather than one read from a closed handle.
        const int code = m_lastCode;
        const QString text = m_lastError;
        close();
        setError(code, text);
        return false;
    }
    // Asked of SQLite rather than taken from writable(): a read-write open can still end up
    // read-only, for example on a read-only mount.
    m_readOnly = sqlite3_db_readonly(m_db, "main") == 1;
    return true;
}

void Database::close()
{
    // sqlite3_close_v2 defers the real close until every Statement still alive has finalized its
    // statement, so a live Statement does not block closing.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_readOnly = false;
}

bool Database::prepare(Statement& statement, const QString& sql)
{
    // Any earlier statement in the object is finalized first, so one Statement can be prepared
    // again for new SQL; on failure it is left unprepared.
    sqlite3_finalize(statement.m_stmt);
    statement.m_stmt = nullptr;
    statement.m_db = this;
    statement.m_failed = false;
    if (!m_db) {
        setError(SQLITE_MISUSE, QStringLiteral("a base de dados não está aberta"));
        return false;
    }
    const QByteArray text = sql.toUtf8();
    // Only the first SQL statement in the text is compiled; anything after it is ignored.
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
    // Parameters bind to ?1, ?2 and so on in list order; rows are stepped through and dropped, and
    // success means stepping ended with SQLITE_DONE.
    for (int i = 0; i < parameters.size(); ++i)
        statement.bind(i + 1, parameters.at(i));
    while (statement.next()) {
    }
    const bool ok = !statement.failed();
    statement.finish();
    return ok;
}

qint64 Database::lastInsertRowid() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

// Gives the stored spelling: asking for "clients" when the file has "Clients" returns true with
// storedName "Clients". A failed prepare or step also returns false, with the error kept.
bool Database::hasTable(const QString& table, QString* storedName)
{
    Statement statement;
    if (!prepare(statement, QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE")))
        return false;
    statement.bind(1, table);
    const bool found = statement.next();
    if (found && storedName)
        *storedName = statement.value(0).toString();
    statement.finish();
    return found;
}

// An unknown table and a failed query both give an empty list; only lastCode tells them apart.
QStringList Database::columns(const QString& table)
{
    QStringList names;
    Statement statement;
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
    // Only key columns (key = 1) in key order; a column built from an expression has a NULL name
    // and is reported with an empty name.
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

bool Database::hasUniqueIndexOn(const QString& table, const QString& column)
{
    Statement statement;
    if (!prepare(statement, QStringLiteral(
            "SELECT 1 FROM pragma_index_list(?1) AS list WHERE list.\"unique\" = 1 AND list.partial = 0 "
            "AND (SELECT count(*) FROM pragma_index_info(list.name)) = 1 "
            "AND (SELECT name FROM pragma_index_info(list.name)) = ?2 COLLATE NOCASE")))
        return false;
    statement.bind(1, table);
    statement.bind(2, column);
    const bool found = statement.next();
    statement.finish();
    return found;
}

Database::KeyUpgrade Database::upgradeKeys()
{
    KeyUpgrade result;
    QList<KeyIndex> plans;
    // The first read runs without a lock, so a current file costs no write lock.
    if (!readPlans(&plans)) {
        result.outcome = Upgrade::Failed;
        return result;
    }
    // Nothing of an earlier build here: the file is left untouched.
    if (plans.isEmpty())
        return result;
    // A read-only connection cannot take the write lock, so the file is left untouched and
    // NotWritten is reported at once.
    if (m_readOnly) {
        setError(SQLITE_READONLY, reasonFor(SQLITE_READONLY));
        result.outcome = Upgrade::NotWritten;
        return result;
    }
    // IMMEDIATE takes the write lock at once, waiting up to the busy timeout, so no other writer
    // can change the schema between the read below and the commit.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        result.outcome = afterRefusedLock();
        return result;
    }
    // The lock may have come only after another connection upgraded it.
    if (!readPlans(&plans) || plans.isEmpty()) {
        // code is 0 when the read succeeded and found nothing to do; the error is put back in case
        // the ROLLBACK fails and overwrites it.
        const int code = m_lastCode;
        const QString text = m_lastError;
        exec(QStringLiteral("ROLLBACK"));
        if (code != 0)
            setError(code, text);
        result.outcome = code != 0 ? Upgrade::Failed : Upgrade::Current;
        return result;
    }
    bool ok = true;
    // Indexes are rebuilt in file order and the first failure stops the loop.
    for (const KeyIndex& plan : plans) {
        ok = rebuildOverKey(plan, &result.collisions);
        if (!ok)
            break;
    }
    // user_version is set in the same transaction, so the new version and the rebuilt indexes
    // become visible together or not at all.
    ok = ok && exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) && exec(QStringLiteral("COMMIT"));
    if (ok) {
        result.outcome = Upgrade::Upgraded;
        return result;
    }
    // The failing step's error is saved and restored around ROLLBACK, so the caller sees why the
    // upgrade failed and not the result of the rollback; collisions are dropped because nothing
    // was kept.
    const int code = m_lastCode;
    const QString text = m_lastError;
    const QString engine = m_lastEngineMessage;
    exec(QStringLiteral("ROLLBACK"));
    m_lastCode = code;
    m_lastError = text;
    m_lastEngineMessage = engine;
    result.collisions.clear();
    // A busy code reports Busy, other write refusals report NotWritten, and every other error
    // reports Failed.
    if (busy(code))
        result.outcome = Upgrade::Busy;
    else
        result.outcome = writeRefused(code) ? Upgrade::NotWritten : Upgrade::Failed;
    return result;
}

// The indexes to rebuild, none when the file has the current form; false
// when the file cannot be read.
bool Database::readPlans(QList<KeyIndex>* plans)
{
    // Cleared first because userVersion and caseFoldedIndexes return ordinary values on failure;
    // only m_lastCode shows whether either failed.
    clearError();
    plans->clear();
    const int version = userVersion();
    if (m_lastCode != 0)
        return false;
    // A version at or above SchemaVersion leaves plans empty, so a file written by a later build
    // is not touched.
    if (version < SchemaVersion)
        *plans = caseFoldedIndexes();
    return m_lastCode == 0;
}

// Another connection held the file for writing all through the wait,
// perhaps to upgrade it: what the file holds now decides.
Database::Upgrade Database::afterRefusedLock()
{
    // The BEGIN error is saved because readPlans clears it.
    const int code = m_lastCode;
    const QString text = m_lastError;
    if (!busy(code))
        return writeRefused(code) ? Upgrade::NotWritten : Upgrade::Failed;
    QList<KeyIndex> plans;
    // The other connection may have finished the upgrade during the wait, and an empty plan list
    // then means Current; if the file is still of the old form, or the read fails, the original
    // busy error is restored.
    if (readPlans(&plans) && plans.isEmpty())
        return Upgrade::Current;
    setError(code, text);
    return Upgrade::Busy;
}

int Database::userVersion()
{
    Statement statement;
    if (!prepare(statement, QStringLiteral("PRAGMA user_version")))
        return 0;
    // Gives 0 both for a file never versioned and on failure; readPlans tells the two apart
    // through m_lastCode.
    const int version = statement.next() ? static_cast<int>(statement.integer(0)) : 0;
    statement.finish();
    return version;
}

// The indexes made by an earlier build: one column, NOCASE, not partial.
QList<Database::KeyIndex> Database::caseFoldedIndexes()
{
    QList<KeyIndex> found;
    Statement statement;
    // schema.sql IS NOT NULL leaves out automatic indexes made for UNIQUE and PRIMARY KEY
    // constraints, which cannot be dropped; ordering by rowid keeps the order of the rebuilds
    // stable.
    if (!prepare(statement, QStringLiteral(
            "SELECT schema.name, schema.tbl_name, list.\"unique\" FROM sqlite_schema AS schema "
            "JOIN pragma_index_list(schema.tbl_name) AS list ON list.name = schema.name "
            "WHERE schema.type = 'index' AND schema.sql IS NOT NULL AND list.partial = 0 ORDER BY schema.rowid")))
        return found;
    // All rows are read and the statement reset before the per-index queries below run.
    QList<KeyIndex> candidates;
    while (statement.next())
        candidates.append({statement.value(0).toString(), statement.value(1).toString(), QString(),
                           statement.integer(2) != 0});
    const bool failed = statement.failed();
    statement.finish();
    if (failed)
        return {};
    for (KeyIndex& candidate : candidates) {
        const QList<IndexColumn> keys = indexColumns(candidate.index);
        // Keeps an index only when its single key column is a named column under NOCASE, with the
        // collation name compared without regard to case.
        if (keys.size() != 1 || keys.first().name.isEmpty()
            || keys.first().collation.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) != 0)
            continue;
        candidate.column = keys.first().name;
        found.append(candidate);
    }
    return found;
}

bool Database::rebuildOverKey(const KeyIndex& plan, QList<QStringList>* collisions)
{
    // Identifiers are double-quoted with inner quotes doubled, so any table or column name fits;
    // values always go in as bound parameters.
    const QString table = quoted(plan.table);
    const QString key = keyColumn(plan.column);
    Statement read;
    // Rows come in rowid order, so under a unique index the lowest rowid among texts with equal
    // keys is the one that keeps its key.
    if (!prepare(read, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(quoted(plan.column), table)))
        return false;
    std::vector<std::pair<qint64, QString>> keys;
    QHash<QString, QStringList> textsOf;
    QStringList collided;
    while (read.next()) {
        const QVariant value = read.value(1);
        // A NULL text gets no key, and its key column stays NULL.
        if (value.isNull())
            continue;
        // A text stored as a blob is decoded as UTF-8, so it gets the same key as the same text
        // stored as text.
        const QString text = value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                                     : value.toString();
        const QString made = TextKey::make(text);
        // Groups every stored text by its key in rowid order. Example: in a unique index, if rows
        // 3 and 7 hold texts with equal keys, row 3 is queued for the key, row 7 is not, and the
        // key is recorded once as a collision when its group reaches two.
        QStringList& texts = textsOf[made];
        texts << text;
        if (plan.unique && texts.size() == 2)
            collided << made;
        // A later text equal to an earlier one keeps no key.
        if (!plan.unique || texts.size() == 1)
            keys.emplace_back(read.integer(0), made);
    }
    const bool failed = read.failed();
    read.finish();
    if (failed)
        return false;

    // The key column is added only when no column of that name exists yet, compared without regard
    // to case as SQLite compares names.
    if (!columns(plan.table).contains(key, Qt::CaseInsensitive)
        && !exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(table, quoted(key))))
        return false;
    Statement write;
    if (!prepare(write, QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2").arg(table, quoted(key))))
        return false;
    // The one UPDATE is reset after each row and reused; a failing row stops the rebuild, and the
    // caller rolls back.
    for (const auto& [rowid, made] : keys) {
        write.bind(1, made);
        write.bind(2, rowid);
        write.next();
        const bool refused = write.failed();
        write.finish();
        if (refused)
            return false;
    }
    // The NOCASE index is dropped before the new one takes its name and uniqueness; rows left NULL
    // never conflict in a unique index, because SQLite treats NULLs as distinct.
    if (!exec(QStringLiteral("DROP INDEX %1").arg(quoted(plan.index)))
        || !exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                     .arg(plan.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(plan.index), table,
                          quoted(key))))
        return false;
    // Collisions are reported only once the new index exists; each group holds the table, the
    // column, then every text of that key in rowid order.
    for (const QString& made : std::as_const(collided))
        collisions->append(QStringList{plan.table, plan.column} + textsOf.value(made));
    return true;
}

void Database::setError(int code, const QString& text)
{
    m_lastCode = code;
    m_lastError = text;
    // The engine message comes from the code alone, not from the connection, because the error may
    // not come from SQLite's latest call.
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
    if (m_db && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR)) {
        // The file is checked before its folder: a read-only file gets the read-only text, and a
        // writable file in a read-only folder gets a text naming that folder.
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!writable(m_path))
            m_lastError = reasonFor(SQLITE_READONLY);
        else if (!writable(folder))
            m_lastError = folderReadOnly(folder);
    }
    // With a connection, SQLite's message for its latest call is used, which names the column or
    // constraint involved.
    m_lastEngineMessage = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                               : QString::fromUtf8(sqlite3_errstr(code));
}

QString Database::quoted(const QString& identifier)
{
    // Example: a"b becomes "a""b", so the name cannot end the identifier early.
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
