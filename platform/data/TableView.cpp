/*
 * A navigator over the records of one SQLite table. `open` reads every rowid in rowid order into a
 * RecordOrder, and each move fetches one row by rowid into m_values, keeping apart the raw bytes
 * of texts that are not UTF-8. Edits wait in m_edits, and `leave` stores them before any move.
 * Inserts and updates are compare-and-set against the values read, and a refusal rereads the row
 * and reports what changed. `setIndex` rereads the order by an index and prepares a seek statement
 * and a two-rowid comparison that place inserted or re-keyed records by binary search. Every
 * public call starts with `ready`, which clears the last error.
 */
#include "TableView.h"

#include "TextKey.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace {

// SQLite has no code for a store refused because another program changed
// a field being stored since it was read.
constexpr int ChangedMeanwhileCode = SQLITE_ABORT | (100 << 8);

QString noCurrentRecord()
{
    return QStringLiteral("não há registo actual");
}

QString shown(const QVariant& value)
{
    const QString text = value.toString();
    // Long texts are cut to 60 characters: a 100-character text becomes its first 57 characters
    // plus "...".
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// A stored value as a sentence names it.
QString described(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("nada");
    // A blob is never shown as text: it is only named as another image.
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("outra imagem");
    return QStringLiteral("«%1»").arg(shown(value));
}

} // namespace

TableView::TableView(QObject* parent)
    : QObject(parent)
{
}

TableView::~TableView() = default;

bool TableView::open(Database* database, const QString& table)
{
    // Closing first means a refused open leaves the view closed. The error fields are cleared by
    // hand because `ready` would refuse while m_db is unset.
    close();
    m_errorKind = Error::None;
    m_errorCode = 0;
    m_error.clear();
    if (!database || !database->isOpen())
        return fail(SQLITE_MISUSE, QStringLiteral("a base de dados não está aberta"));
    // Cleared so that a nonzero lastCode after hasTable means the lookup failed, not that the
    // table is missing.
    database->clearError();
    QString stored;
    if (!database->hasTable(table, &stored)) {
        if (database->lastCode() != 0)
            return fail(database->lastCode(), database->lastError());
        return fail(SQLITE_NOTFOUND, QStringLiteral("falta a tabela «%1»").arg(table));
    }
    m_db = database;
    // The name as stored is used in all SQL from here on, whatever case the caller gave.
    m_table = stored;
    m_columns = m_db->columns(stored);
    // A column whose key column name, as Database::keyColumn gives it, is also a column becomes a
    // pair {text column, key column, whether the key has a unique index}.
    for (int i = 0; i < m_columns.size(); ++i) {
        const int key = columnOf(Database::keyColumn(m_columns.at(i)));
        if (key >= 0)
            m_keyed.append({i, key, m_db->hasUniqueIndexOn(stored, m_columns.at(key))});
    }
    QStringList quotedColumns;
    for (const QString& column : std::as_const(m_columns))
        quotedColumns << Database::quoted(column);
    m_selectColumns = quotedColumns.join(QLatin1String(", "));
    m_fetch = std::make_unique<Database::Statement>();
    std::vector<qint64> order;
    if (!m_db->prepare(*m_fetch, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                     .arg(m_selectColumns, Database::quoted(m_table)))
        || !loadOrder(QStringLiteral("rowid"), &order)) {
        // The error is read from the database while m_db is still set. close does not clear the
        // error fields, but the code and text are copied and restored by fail.
        failFromDatabase();
        const int code = m_errorCode;
        const QString text = m_error;
        close();
        return fail(code, text);
    }
    m_order.assign(std::move(order), false);
    // An empty table lands at position -1, which is both BOF and EOF.
    return moveTo(m_order.empty() ? -1 : 0);
}

void TableView::close()
{
    // The error fields are left as they are, so a failed open can still report its cause.
    m_fetch.reset();
    m_seek.reset();
    m_before.reset();
    m_db = nullptr;
    m_table.clear();
    m_columns.clear();
    m_selectColumns.clear();
    m_keyed.clear();
    m_seekByKey = false;
    m_index.clear();
    m_keyColumns.clear();
    m_order.clear();
    m_position = -1;
    m_deleted = false;
    m_values.clear();
    m_rawTexts.clear();
    m_edits.clear();
    m_adding = false;
    m_noMatch = false;
    m_lastModified = 0;
}

bool TableView::MoveFirst()
{
    if (!ready() || !leave())
        return false;
    return moveTo(m_order.empty() ? -1 : 0);
}

bool TableView::MoveLast()
{
    if (!ready() || !leave())
        return false;
    // On an empty order this is moveTo(-1), which is BOF.
    return moveTo(m_order.size() - 1);
}

bool TableView::MoveNext()
{
    if (!ready())
        return false;
    if (isEOF())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    if (!leave())
        return false;
    // After Delete the position already names the record that followed.
    return moveTo(m_deleted ? m_position : m_position + 1);
}

bool TableView::MovePrevious()
{
    if (!ready())
        return false;
    if (isBOF())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    if (!leave())
        return false;
    return moveTo(m_position - 1);
}

bool TableView::isBOF() const
{
    return !m_db || m_order.empty() || m_position < 0;
}

bool TableView::isEOF() const
{
    // A deleted record at the end is not yet EOF: the view stays at position size() until the next
    // move.
    return !m_db || m_order.empty()
        || (m_position >= m_order.size() && !m_deleted);
}

bool TableView::isFirst() const
{
    return m_db && !m_deleted && !m_order.empty() && m_position == 0;
}

bool TableView::isLast() const
{
    return m_db && !m_deleted && !m_order.empty() && m_position == m_order.size() - 1;
}

bool TableView::hasCurrent() const
{
    return m_db && !m_adding && !m_deleted && m_order.contains(m_position);
}

qint32 TableView::RecordCount() const
{
    // Orders longer than INT32_MAX report INT32_MAX.
    return static_cast<qint32>(std::min<qint64>(m_order.size(), INT32_MAX));
}

float TableView::PercentPosition() const
{
    const qint64 count = m_order.size();
    if (count == 0)
        return 0.0f;
    // Example: with 4 records, position 1 gives 25. Position -1 clamps to 0, and the EOF position
    // 4 gives 100.
    const qint64 before = std::clamp<qint64>(m_position, 0, count);
    return static_cast<float>(100.0 * static_cast<double>(before) / static_cast<double>(count));
}

bool TableView::setIndex(const QString& name)
{
    if (!ready())
        return false;
    // Selecting the index already in use, in any case, changes nothing and keeps the position.
    if (!m_index.isEmpty() && name.compare(m_index, Qt::CaseInsensitive) == 0)
        return true;
    m_db->clearError();
    const QString owner = m_db->indexTable(name);
    if (owner.isEmpty()) {
        if (m_db->lastCode() != 0)
            return failFromDatabase();
        return fail(SQLITE_NOTFOUND, QStringLiteral("falta o índice «%1»").arg(name));
    }
    // The owner is compared case-insensitively, as SQLite treats table names.
    if (owner.compare(m_table, Qt::CaseInsensitive) != 0)
        return fail(SQLITE_MISUSE, QStringLiteral("o índice «%1» não é da tabela «%2»").arg(name, m_table));
    const QList<Database::IndexColumn> keys = m_db->indexColumns(name);
    QStringList keyColumns, terms;
    for (const Database::IndexColumn& key : keys) {
        // An expression column of an index has no name, and such an index cannot be turned into an
        // ORDER BY here.
        if (key.name.isEmpty())
            return fail(SQLITE_MISUSE, QStringLiteral("o índice «%1» ordena por expressões").arg(name));
        keyColumns << key.name;
        // Each term keeps the index's collation and direction, so the order read matches the
        // index.
        terms << QStringLiteral("%1 COLLATE %2%3").arg(Database::quoted(key.name), key.collation,
                                                       key.descending ? QStringLiteral(" DESC") : QString());
    }
    // No key columns means either the lookup failed or the index has none. clearError above tells
    // the two apart.
    if (keys.isEmpty())
        return m_db->lastCode() != 0 ? failFromDatabase()
                                     : fail(SQLITE_NOTFOUND, QStringLiteral("falta o índice «%1»").arg(name));
    const QString table = Database::quoted(m_table);
    // The trailing rowid makes the order total, so records with equal keys keep a fixed order.
    QString orderBy = terms.join(QLatin1String(", ")) + QStringLiteral(", rowid");
    // The seek reads the record it finds in the same statement.
    const QString found = QStringLiteral("rowid, ") + m_selectColumns;
    // The seek compares only the first index column, using that column's collation.
    QString seekSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1 COLLATE %4 ORDER BY %5")
                          .arg(found, table, Database::quoted(keys.first().name), keys.first().collation, orderBy);
    QString readOrder = orderBy;
    // A keyed order applies only when the index has exactly one column and that column is the key
    // of a keyed pair.
    const auto keyed = std::find_if(m_keyed.cbegin(), m_keyed.cend(), [&](const Keyed& k) {
        return keys.size() == 1 && m_columns.at(k.key).compare(keys.first().name, Qt::CaseInsensitive) == 0;
    });
    const bool byKey = keyed != m_keyed.cend();
    if (byKey) {
        // A row without its key takes the key of its text, computed here.
        const QString column = Database::quoted(m_columns.at(keyed->column));
        const QString key = Database::quoted(m_columns.at(keyed->key));
        // The text column joins the key columns, so editing the text makes keyChanged re-place the
        // record.
        keyColumns << m_columns.at(keyed->column);
        orderBy = QStringLiteral("coalesce(%1, text_key(%2)), rowid").arg(key, column);
        // The seek finds rows whose stored key matches, plus rows without a key whose computed key
        // matches. ORDER BY 1 sorts by rowid, and all matches share one key, so the lowest rowid
        // is also the first in index order.
        seekSql = QStringLiteral("SELECT %4 FROM %1 WHERE %2 = ?1 UNION ALL "
                                 "SELECT %4 FROM %1 WHERE %2 IS NULL AND text_key(%3) = ?1 ORDER BY 1")
                      .arg(table, key, column, found);
        // With every key in place the index itself gives the order.
        Database::Statement probe;
        // complete is true only when no row lacks its key, and then reading by key and rowid gives
        // the same order as the coalesce expression.
        const bool complete = m_db->prepare(probe, QStringLiteral("SELECT rowid FROM %1 WHERE %2 IS NULL LIMIT 1")
                                                       .arg(table, key))
            && !probe.next() && !probe.failed();
        probe.finish();
        readOrder = complete ? QStringLiteral("%1, rowid").arg(key) : orderBy;
    }
    auto seek = std::make_unique<Database::Statement>();
    auto before = std::make_unique<Database::Statement>();
    std::vector<qint64> order;
    // The comparison statement returns whichever of two rowids comes first in orderBy.
    // insertPosition binary-searches with it.
    if (!m_db->prepare(*seek, seekSql)
        || !m_db->prepare(*before, QStringLiteral("SELECT rowid FROM %1 WHERE rowid IN (?1, ?2) ORDER BY %2 LIMIT 1")
                                       .arg(table, orderBy))
        || !loadOrder(readOrder, &order))
        return failFromDatabase();

    // Everything is prepared and read before any member changes, so a failure keeps the previous
    // order and index. The current rowid is taken before the order is replaced; a deleted record
    // counts as none.
    const qint64 rowid = m_order.contains(m_position) && !m_deleted ? m_order.at(m_position) : 0;
    const bool atEOF = isEOF() && !m_order.empty();
    m_index = name;
    m_keyColumns = keyColumns;
    m_orderBy = orderBy;
    m_seekByKey = byKey;
    m_seek = std::move(seek);
    m_before = std::move(before);
    m_order.assign(std::move(order), true);
    m_deleted = false;
    if (rowid != 0)
        m_position = m_order.positionOf(rowid);
    else
        m_position = atEOF ? m_order.size() : -1;
    return true;
}

bool TableView::Seek(const QString& comparison, const QVariant& key)
{
    // Set first, so a refused or failed seek also reports no match.
    m_noMatch = true;
    if (!ready())
        return false;
    if (comparison.trimmed() != QLatin1String("="))
        return fail(SQLITE_MISUSE, QStringLiteral("a procura só compara com «=»"));
    if (m_index.isEmpty())
        return fail(SQLITE_MISUSE, QStringLiteral("a vista não tem índice"));
    if (!leave())
        return false;
    // A record added by another program since the view was read is not in
    // the view: look on to the next one that is.
    qint64 found = -1;
    QVariantList values;
    QHash<int, QByteArray> rawTexts;
    // A keyed seek compares keys, so a non-null key is turned into its TextKey first. A null key
    // is bound as it is.
    m_seek->bind(1, m_seekByKey && !key.isNull() ? QVariant(TextKey::make(key.toString())) : key);
    // Rows not in m_order are skipped, and the loop stops at the first row that is in it.
    while (found < 0 && m_seek->next())
        found = m_order.positionOf(m_seek->integer(0));
    if (found >= 0)
        readRecord(*m_seek, 1, &values, &rawTexts);
    const bool failed = m_seek->failed();
    m_seek->finish();
    if (failed)
        return failFromDatabase();
    // With no match the view stays where it is. Any pending changes were already stored by
    // `leave`.
    if (found < 0)
        return true;
    // Set before the move announces itself: a handler of that announcement
    // may already read it.
    m_noMatch = false;
    // The values come from the seek row itself, so no second fetch is needed.
    m_values = values;
    m_rawTexts = rawTexts;
    arrive(found);
    return true;
}

bool TableView::AddNew()
{
    if (!ready() || !leave())
        return false;
    // The position is kept but hasCurrent is false, so `field` shows only the new record's edits.
    m_adding = true;
    m_edits.clear();
    emit positionChanged();
    return true;
}

bool TableView::Update()
{
    if (!ready())
        return false;
    const bool wasAdding = m_adding;
    if (!wasAdding && !hasCurrent())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    if (!store())
        return false;
    // Announced because the view has left its adding state and the insert may have shifted the
    // position.
    if (wasAdding)
        emit positionChanged();
    return true;
}

void TableView::CancelUpdate()
{
    const bool wasAdding = m_adding;
    m_adding = false;
    m_edits.clear();
    if (wasAdding)
        emit positionChanged();
}

bool TableView::Delete()
{
    if (!ready())
        return false;
    if (!hasCurrent())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    const qint64 rowid = m_order.at(m_position);
    // The rowid is parameter ?1. asReadTerms appends the values read after it.
    QVariantList values{rowid};
    const QString asRead = asReadTerms({}, &values);
    if (!m_db->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1 AND %2").arg(Database::quoted(m_table), asRead),
                    values))
        return failFromDatabase();
    // Nothing deleted means the row is not the one that was read.
    if (m_db->changes() == 0)
        return notAsRead(rowid, true);
    // After the removal the position names the record that followed. m_deleted makes MoveNext go
    // there and keeps the view out of EOF.
    m_order.remove(m_position);
    m_deleted = true;
    m_edits.clear();
    m_values = QVariantList(m_columns.size());
    m_rawTexts.clear();
    return true;
}

qint64 TableView::Bookmark() const
{
    // The bookmark is the rowid. 0 stands for no current record.
    return hasCurrent() ? m_order.at(m_position) : 0;
}

bool TableView::setBookmark(qint64 bookmark)
{
    if (!ready() || !leave())
        return false;
    const qint64 position = m_order.positionOf(bookmark);
    if (position < 0)
        return fail(SQLITE_NOTFOUND, QStringLiteral("o marcador não indica nenhum registo da vista"));
    return moveTo(position);
}

QVariant TableView::field(const QString& name) const
{
    const int column = columnOf(name);
    if (column < 0)
        return {};
    // Pending edits win, even while adding when there is no current record.
    if (m_edits.contains(column))
        return m_edits.value(column);
    if (!hasCurrent())
        return {};
    return m_values.value(column);
}

bool TableView::setField(const QString& name, const QVariant& value)
{
    if (!ready())
        return false;
    const int column = columnOf(name);
    if (column < 0)
        return fail(SQLITE_NOTFOUND, QStringLiteral("falta o campo «%1»").arg(name));
    if (!m_adding && !hasCurrent())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    m_edits.insert(column, value);
    return true;
}

bool TableView::Refresh()
{
    if (!ready())
        return false;
    std::vector<qint64> order;
    // Refresh returns to the table's own order and drops the index. Pending edits and an unstored
    // new record are discarded, not stored.
    if (!loadOrder(QStringLiteral("rowid"), &order))
        return failFromDatabase();
    m_order.assign(std::move(order), false);
    m_index.clear();
    m_keyColumns.clear();
    m_seekByKey = false;
    m_seek.reset();
    m_before.reset();
    m_adding = false;
    m_edits.clear();
    m_noMatch = false;
    m_deleted = false;
    return moveTo(m_order.empty() ? -1 : 0);
}

qint64 TableView::stateBytes() const
{
    return m_order.bytes();
}

int TableView::columnOf(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The pending values, with the key of every keyed column among them. A
// unique key also meets rows that another program wrote without their
// key: a text equal to theirs is refused here, as the index would.
bool TableView::withKeys(QHash<int, QVariant>* edits)
{
    *edits = m_edits;
    // The current record is left out of the duplicate search. While adding no rowid is excluded.
    const qint64 rowid = !m_adding && hasCurrent() ? m_order.at(m_position) : 0;
    for (const Keyed& keyed : std::as_const(m_keyed)) {
        // Only text columns that are being edited get a new key.
        if (!m_edits.contains(keyed.column))
            continue;
        const QVariant value = m_edits.value(keyed.column);
        // A null text gives a null key.
        const QVariant key = value.isNull() ? QVariant() : QVariant(TextKey::make(value.toString()));
        edits->insert(keyed.key, key);
        if (!keyed.unique || key.isNull())
            continue;
        Database::Statement twin;
        // Looks for a row that has no stored key but whose computed key equals the new one.
        if (!m_db->prepare(twin, QStringLiteral("SELECT rowid FROM %1 WHERE %2 IS NULL AND text_key(%3) = ?1 "
                                                "AND rowid <> ?2 LIMIT 1")
                                     .arg(Database::quoted(m_table), Database::quoted(m_columns.at(keyed.key)),
                                          Database::quoted(m_columns.at(keyed.column)))))
            return failFromDatabase();
        twin.bind(1, key);
        twin.bind(2, rowid);
        const bool taken = twin.next();
        const bool failed = twin.failed();
        twin.finish();
        if (failed)
            return failFromDatabase();
        if (taken)
            return fail(SQLITE_CONSTRAINT_UNIQUE, QStringLiteral("já existe outra ficha com «%1» no campo «%2»")
                                                      .arg(shown(value), m_columns.at(keyed.column)));
    }
    return true;
}

bool TableView::fail(int code, const QString& text)
{
    // The code is classified into an error kind. ChangedMeanwhileCode is SQLITE_ABORT (4) with 100
    // in its extended bits, so it must be tested before the low byte. For example,
    // SQLITE_CONSTRAINT_UNIQUE has 19 (SQLITE_CONSTRAINT) in its low byte and becomes
    // ValuesRefused.
    if (code == ChangedMeanwhileCode)
        m_errorKind = Error::ChangedMeanwhile;
    else
        m_errorKind = (code & 0xff) == SQLITE_CONSTRAINT ? Error::ValuesRefused : Error::Failed;
    m_errorCode = code;
    m_error = text;
    return false;
}

bool TableView::failFromDatabase()
{
    // With no database the code is SQLITE_MISUSE, and a zero code becomes SQLITE_ERROR, so a
    // failure always carries a nonzero code.
    const int code = m_db ? m_db->lastCode() : SQLITE_MISUSE;
    return fail(code ? code : SQLITE_ERROR,
                (code & 0xff) == SQLITE_CONSTRAINT ? refusalReason()
                                                   : (m_db ? m_db->lastError() : QString()));
}

bool TableView::ready()
{
    // Each public call starts by clearing the previous error, so the error fields describe only
    // the last call.
    m_errorKind = Error::None;
    m_errorCode = 0;
    m_error.clear();
    if (!m_db)
        return fail(SQLITE_MISUSE, QStringLiteral("a tabela não está aberta"));
    return true;
}

// Pending changes are stored before the view leaves their record; when the
// database refuses them the view stays, so nothing is lost.
bool TableView::leave()
{
    // Emitted before the pending changes are checked, so a handler can still call setField and
    // have its value stored.
    emit aboutToLeave();
    // A new record nobody wrote into is dropped: nothing is lost.
    if (!hasPendingChanges()) {
        m_adding = false;
        return true;
    }
    if (store())
        return true;
    // The cause of the refusal is passed to the signal. The code and text stay those set by store.
    const Error cause = m_errorKind;
    m_errorKind = Error::LeaveRefused;
    emit leaveRefused(cause);
    return false;
}

bool TableView::store()
{
    // A new record is inserted even without edits. An existing record with no edits needs no
    // statement.
    if (m_adding)
        return insertRecord();
    if (m_edits.isEmpty())
        return true;
    return updateRecord();
}

bool TableView::insertRecord()
{
    QHash<int, QVariant> edits;
    if (!withKeys(&edits))
        return false;
    QStringList names, marks;
    QVariantList values;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        names << Database::quoted(m_columns.at(it.key()));
        // Parameters are numbered in the order the columns are listed.
        marks << QStringLiteral("?%1").arg(values.size() + 1);
        values << it.value();
    }
    const QString table = Database::quoted(m_table);
    // With no fields given, the row takes the table's defaults.
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    if (!m_db->exec(sql, values))
        return failFromDatabase();
    const qint64 rowid = m_db->lastInsertRowid();
    // If placing the record fails, position keeps its preset value and the record goes at the end.
    qint64 position = m_order.size();
    insertPosition(rowid, &position);
    m_order.insert(position, rowid);
    // An insert at or before the current record shifts it by one: the current record at 3 and an
    // insert at 2 give 4.
    if (position <= m_position)
        ++m_position;
    m_adding = false;
    m_edits.clear();
    m_lastModified = rowid;
    return true;
}

// Compare-and-set: the changed fields are stored only while the row under
// the rowid is still the card that was read, every field as it was, so
// another program's change in between is never overwritten, nor a card it
// put in its place under the same rowid. On such a conflict the record is
// read again, and a second store of the same edits is a new decision made
// on what is stored now.
bool TableView::updateRecord()
{
    if (!hasCurrent())
        return fail(SQLITE_NOTFOUND, noCurrentRecord());
    const qint64 rowid = m_order.at(m_position);
    QHash<int, QVariant> edits;
    if (!withKeys(&edits))
        return false;
    QStringList assignments;
    // The rowid is ?1, and each new value takes the next parameter number.
    QVariantList values{rowid};
    QHash<int, qsizetype> newValueAt;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        values << it.value();
        // Example: two edits become ?2 and ?3, and newValueAt maps their columns to 2 and 3.
        newValueAt.insert(it.key(), values.size());
        assignments << QStringLiteral("%1 = ?%2").arg(Database::quoted(m_columns.at(it.key()))).arg(values.size());
    }
    // The as-read values are appended after the new ones, so their parameter numbers continue from
    // there.
    const QString asRead = asReadTerms(newValueAt, &values);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?1 AND %3")
                            .arg(Database::quoted(m_table), assignments.join(QLatin1String(", ")), asRead);
    if (!m_db->exec(sql, values))
        return failFromDatabase();
    if (m_db->changes() == 0)
        return notAsRead(rowid, false);
    // Checked before the edits are cleared, because keyChanged reads m_edits.
    const bool moved = keyChanged();
    m_edits.clear();
    m_lastModified = rowid;
    // Rereads what the row now holds, including the keys the update wrote.
    fetch(rowid);
    if (moved) {
        // The record is taken out before the search, so the binary search compares it only with
        // the others.
        m_order.remove(m_position);
        qint64 position = m_order.size();
        insertPosition(rowid, &position);
        m_order.insert(position, rowid);
        m_position = position;
    }
    return true;
}

// The condition that the row holds every field as it was read: same type,
// same bytes, NULL for NULL. A field being stored may also hold its new
// value already (its parameter at `newValueAt`): storing loses nothing
// then. The keys follow their names and are not compared, so a row that
// another program wrote without its key is stored and deleted too.
QString TableView::asReadTerms(const QHash<int, qsizetype>& newValueAt, QVariantList* values) const
{
    QStringList terms;
    for (int i = 0; i < m_columns.size(); ++i) {
        // Keys are skipped. Their values follow the text they are computed from.
        if (isKey(i))
            continue;
        const QString column = Database::quoted(m_columns.at(i));
        const QVariant read = m_values.value(i);
        QString term;
        if (read.isNull()) {
            term = QStringLiteral("%1 IS NULL").arg(column);
        } else {
            *values << asRead(i);
            const int at = int(values->size());
            switch (read.typeId()) {
            case QMetaType::QString:
                // A text kept as raw bytes is compared byte for byte as a blob. Any other text
                // uses BINARY, so the column's collation cannot count a change as equal.
                term = m_rawTexts.contains(i)
                    ? QStringLiteral("typeof(%1) = 'text' AND CAST(%1 AS BLOB) = ?%2").arg(column).arg(at)
                    : QStringLiteral("typeof(%1) = 'text' AND %1 = ?%2 COLLATE BINARY").arg(column).arg(at);
                break;
            case QMetaType::QByteArray:
                term = QStringLiteral("typeof(%1) = 'blob' AND CAST(%1 AS BLOB) = ?%2").arg(column).arg(at);
                break;
            case QMetaType::Double:
                // The unary + strips the column's affinity, so the stored value is compared with
                // the bound value as it is.
                term = QStringLiteral("typeof(%1) = 'real' AND +%1 = ?%2").arg(column).arg(at);
                break;
            default:
                // Every other type read, such as integers, is taken as a stored integer.
                term = QStringLiteral("typeof(%1) = 'integer' AND +%1 = ?%2").arg(column).arg(at);
                break;
            }
        }
        if (newValueAt.contains(i))
            term = QStringLiteral("%1 OR %2 IS ?%3 COLLATE BINARY").arg(term, column).arg(newValueAt.value(i));
        terms << QLatin1Char('(') + term + QLatin1Char(')');
    }
    return terms.join(QLatin1String(" AND "));
}

bool TableView::isKey(int column) const
{
    return std::any_of(m_keyed.cbegin(), m_keyed.cend(), [column](const Keyed& k) { return k.key == column; });
}

// Nothing was stored or deleted: the row under the rowid is not the card
// that was read (another program changed it, deleted it, put another card
// in its place or renumbered the table). The view reads its order and the
// row again; pending changes stay for the caller. A card gone stays
// current while being stored into, reading empty, so that its edits are
// not lost unasked; after a refused Delete the view shows what is there.
bool TableView::notAsRead(qint64 rowid, bool deleting)
{
    // Copied because fetch overwrites m_values and m_rawTexts with what the row holds now.
    const QVariantList read = m_values;
    const QHash<int, QByteArray> readRaw = m_rawTexts;
    bool exists = false;
    if (!fetch(rowid, &exists))
        return false;
    // The order is read again when the row still exists (its key may have moved it) or when a
    // delete was refused.
    if (exists || deleting) {
        std::vector<qint64> order;
        if (!loadOrder(m_index.isEmpty() ? QStringLiteral("rowid") : m_orderBy, &order))
            return failFromDatabase();
        const qint64 was = m_position;
        m_order.assign(std::move(order), !m_index.isEmpty());
        // A row still present is found at its new position. A gone row leaves the view at its old
        // index, clamped to the new last record.
        m_position = exists ? m_order.positionOf(rowid) : std::min(was, m_order.size() - 1);
    }
    if (!exists) {
        if (deleting) {
            // A refused delete of a gone row drops the edits and shows whatever now sits at that
            // position.
            m_edits.clear();
            moveTo(m_position);
        }
        return fail(SQLITE_NOTFOUND,
                    QStringLiteral("esta ficha já não existe na base de dados: outro programa apagou-a"));
    }
    // The row was fetched above, so this only announces the reread position.
    if (deleting)
        arrive(m_position);
    QStringList changes;
    for (int i = 0; i < m_columns.size(); ++i) {
        const QVariant now = m_values.value(i);
        const QVariant before = readRaw.contains(i) ? QVariant(readRaw.value(i)) : read.value(i);
        // A field counts as changed when its comparable value or its type differs from what was
        // read. Keys are left out.
        if (!isKey(i) && (asRead(i) != before || now.typeId() != read.value(i).typeId()))
            changes << QStringLiteral("«%1» tem agora %2").arg(m_columns.at(i), described(now));
    }
    const QString what = changes.isEmpty() ? QString() : QStringLiteral(": ") + changes.join(QLatin1String(", "));
    return fail(ChangedMeanwhileCode, QStringLiteral("outro programa alterou esta ficha, ou pôs outra no lugar dela, "
                                                     "depois de ela ser mostrada%1")
                                          .arg(what));
}

QString TableView::refusalReason() const
{
    const QString message = m_db->lastEngineMessage();
    int column = -1;
    // The engine message is searched for the column name that appears first as a whole word. For
    // example, "UNIQUE constraint failed: t.name" points to name.
    qsizetype earliest = message.size();
    for (int i = 0; i < m_columns.size(); ++i) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(m_columns.at(i))),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = word.match(message);
        if (match.hasMatch() && match.capturedStart() < earliest) {
            earliest = match.capturedStart();
            column = i;
        }
    }
    // With no column named, the database's own text is used.
    if (column < 0)
        return m_db->lastError();
    // A key refused is its text refused.
    for (const Keyed& keyed : m_keyed) {
        // A refused key is reported as its text column, whose value the user entered.
        if (keyed.key == column)
            column = keyed.column;
    }
    const QString name = m_columns.at(column);
    // The value blamed is the pending edit, else nothing while adding, else the value read.
    const QVariant value = m_edits.contains(column) ? m_edits.value(column)
                                                    : (m_adding ? QVariant() : m_values.value(column));
    const bool empty = value.isNull() || value.toString().isEmpty();
    switch (m_db->lastCode()) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return QStringLiteral("já existe outra ficha com «%1» no campo «%2»").arg(shown(value), name);
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("o campo «%1» não pode ficar vazio").arg(name);
    case SQLITE_CONSTRAINT_CHECK:
        return empty ? QStringLiteral("o campo «%1» não pode ficar vazio").arg(name)
                     : QStringLiteral("o campo «%1» não aceita o valor «%2»").arg(name, shown(value));
    default:
        return m_db->lastError();
    }
}

bool TableView::moveTo(qint64 position)
{
    // Positions outside the order (-1 or size) read empty. A failed fetch leaves the position
    // where it was.
    if (m_order.contains(position)) {
        if (!fetch(m_order.at(position)))
            return false;
    } else {
        m_values = QVariantList(m_columns.size());
        m_rawTexts.clear();
    }
    arrive(position);
    return true;
}

// The record at the position has been read into m_values.
void TableView::arrive(qint64 position)
{
    m_position = position;
    // Any arrival ends the after-delete state.
    m_deleted = false;
    emit positionChanged();
}

// A record that another program deleted reads as empty; storing into it
// then reports that it is gone.
bool TableView::fetch(qint64 rowid, bool* exists)
{
    // Every field starts NULL, so a missing row reads empty.
    QVariantList values(m_columns.size());
    QHash<int, QByteArray> rawTexts;
    m_fetch->bind(1, rowid);
    const bool row = m_fetch->next();
    if (exists)
        *exists = row;
    if (row)
        readRecord(*m_fetch, 0, &values, &rawTexts);
    const bool failed = m_fetch->failed();
    m_fetch->finish();
    if (failed)
        return failFromDatabase();
    m_values = values;
    m_rawTexts = rawTexts;
    return true;
}

// A record read by a statement selecting m_selectColumns from `first` on:
// its values, and apart the stored bytes of each text that is not UTF-8,
// which its QString does not keep: a store compares what was read.
void TableView::readRecord(const Database::Statement& statement, int first, QVariantList* values,
                           QHash<int, QByteArray>* rawTexts) const
{
    const int count = int(m_columns.size());
    values->resize(count);
    for (int i = 0; i < count; ++i) {
        QByteArray raw;
        (*values)[i] = statement.value(first + i, &raw);
        // Only texts that the statement returns raw bytes for are kept apart.
        if (!raw.isNull())
            rawTexts->insert(i, raw);
    }
}

// A field of the current record as a store compares it.
QVariant TableView::asRead(int column) const
{
    const auto raw = m_rawTexts.constFind(column);
    return raw != m_rawTexts.cend() ? QVariant(*raw) : m_values.value(column);
}

bool TableView::loadOrder(const QString& orderBy, std::vector<qint64>* order)
{
    Database::Statement statement;
    if (!m_db->prepare(statement, QStringLiteral("SELECT rowid FROM %1 ORDER BY %2")
                                      .arg(Database::quoted(m_table), orderBy)))
        return false;
    order->clear();
    // The current order size is only a guess at the capacity, and shrink_to_fit trims any excess
    // afterwards.
    order->reserve(static_cast<size_t>(m_order.size()));
    while (statement.next())
        order->push_back(statement.integer(0));
    const bool ok = !statement.failed();
    statement.finish();
    order->shrink_to_fit();
    return ok;
}

// Where a record belongs in the view's order: by rowid in the table's own
// order, else by asking the database which of two records the index puts
// first.
bool TableView::insertPosition(qint64 rowid, qint64* position)
{
    if (!m_order.indexed()) {
        *position = m_order.placeByRowid(rowid);
        return true;
    }
    qint64 low = 0;
    qint64 high = m_order.size();
    // The records in [0, low) come before the rowid and those in [high, size) come after it. Each
    // step runs one query, so 1000 records take about 10.
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        m_before->bind(1, m_order.at(middle));
        m_before->bind(2, rowid);
        const bool row = m_before->next();
        // With no row returned, the new rowid is taken to come first, and the search goes left.
        const qint64 first = row ? m_before->integer(0) : rowid;
        const bool failed = m_before->failed();
        m_before->finish();
        if (failed)
            return false;
        // When the record at middle comes first, the new record goes after it.
        if (first == m_order.at(middle))
            low = middle + 1;
        else
            high = middle;
    }
    *position = low;
    return true;
}

bool TableView::keyChanged() const
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // m_keyColumns is empty without an index, so in the table's own order no edit moves a
        // record.
        if (m_keyColumns.contains(m_columns.at(it.key()), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
