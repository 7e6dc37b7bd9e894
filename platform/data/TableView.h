#pragma once

#include "Database.h"
#include "RecordOrder.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

// A table-type view of one table: its records in the table's own order
// (the order they were added in) or, once an index is set, in the index's
// order, with a current record, BOF and EOF, seeking on the index, and
// adding, changing and deleting records. The order is kept as a list of
// rowids, so a move costs one read of the record it lands on. Operations
// return false on failure and keep the error; nothing throws.
class TableView : public QObject
{
    Q_OBJECT

public:
    explicit TableView(QObject* parent = nullptr);
    ~TableView() override;

    // Opens the view on its first record. The database stays the caller's.
    bool open(Database* database, const QString& table);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString table() const { return m_table; }
    QStringList fieldNames() const { return m_columns; }
    bool hasField(const QString& name) const { return columnOf(name) >= 0; }

    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool isBOF() const;
    bool isEOF() const;
    // At the first or the last record of the view (while adding: where the
    // view stood before).
    bool isFirst() const;
    bool isLast() const;
    // On a stored record: not BOF or EOF, not deleted, not a new record.
    bool hasCurrent() const;

    qint32 RecordCount() const;
    float PercentPosition() const;

    // Orders the view by the named index until Refresh; the current record
    // stays current.
    bool setIndex(const QString& name);
    QString index() const { return m_index; }
    // Only "=" : the first record, in the index's order, whose first key
    // column equals the key as the index compares. An index over a key
    // column ("<column>_key", see Database::keyColumn) orders by the key
    // and compares the key of the sought text; a row another program wrote
    // without its key is placed and found by the key of its text.
    bool Seek(const QString& comparison, const QVariant& key);
    bool NoMatch() const { return m_noMatch; }

    // Begins an empty new record; Update stores it and returns to the
    // record that was current before.
    bool AddNew();
    bool isAdding() const { return m_adding; }
    // Stores the new record, or the changed fields of the current one, in
    // one statement. Nothing pending: nothing written. The current record
    // is written only while its row still holds every field as it was read
    // (the keys aside, which follow their texts): when another program
    // changed it, or put another card under its rowid, nothing is written,
    // the store fails with Error::ChangedMeanwhile, and the order and the
    // record are read again, the changes still pending. When the card is
    // gone it fails with Error::Failed and stays current, reading empty.
    bool Update();
    // Forgets the pending new record and every pending change.
    void CancelUpdate();
    // Values set since the record was read or begun, not yet stored.
    bool hasPendingChanges() const { return !m_edits.isEmpty(); }
    // Removes the current record; none is current until the next move. As
    // Update, only while its row is still the card that was read: else
    // nothing is deleted and the view, read again, shows what is there.
    bool Delete();

    // Bookmarks are rowids; 0 is no bookmark.
    qint64 LastModified() const { return m_lastModified; }
    qint64 Bookmark() const;
    bool setBookmark(qint64 bookmark);

    // The current record's field (the new record's while adding); null at
    // BOF, at EOF and after Delete.
    QVariant field(const QString& name) const;
    bool setField(const QString& name, const QVariant& value);

    // Reads the table again on its first record: the index is forgotten,
    // a pending new record and pending changes are dropped.
    bool Refresh();

    // What stopped the last operation.
    enum class Error {
        None,
        // The file, SQLite, or a use the view cannot serve (no current
        // record, no index set): lastErrorCode() has SQLite's code.
        Failed,
        // The table refused the values (a constraint: a key taken or left
        // empty), not the file or another program.
        ValuesRefused,
        // Another program changed the record since it was read, or put
        // another card under its rowid: nothing was stored or deleted, and
        // the record has been read again.
        ChangedMeanwhile,
        // Storing the pending changes on the way out of the record was
        // refused, for one of the causes above (leaveRefused names it): the
        // view stays on the record, with the changes pending.
        LeaveRefused,
    };
    Q_ENUM(Error)

    Error lastErrorKind() const { return m_errorKind; }
    // SQLite's code of the last failure; for ChangedMeanwhile, SQLITE_ABORT
    // with an extended part of the view's own.
    int lastErrorCode() const { return m_errorCode; }
    QString lastError() const { return m_error; }

    // Bytes held for the order of the records.
    qint64 stateBytes() const;

signals:
    // The view is about to leave the current record (a move, a seek,
    // AddNew): the place for bound controls to put their changes into the
    // record with setField. Pending changes are stored right after.
    void aboutToLeave();
    // Storing on the way out was refused for `cause`: the view stays where
    // it was, and the operation fails with Error::LeaveRefused.
    void leaveRefused(TableView::Error cause);
    // The current record changed, or the view opened or was read again.
    void positionChanged();

private:
    // A column with the key the program keeps beside it.
    struct Keyed {
        int column = -1;
        int key = -1;
        bool unique = false;
    };

    int columnOf(const QString& name) const;
    bool withKeys(QHash<int, QVariant>* edits);
    bool fail(int code, const QString& text);
    bool failFromDatabase();
    bool ready();
    bool leave();
    bool store();
    bool insertRecord();
    bool updateRecord();
    QString asReadTerms(const QHash<int, qsizetype>& newValueAt, QVariantList* values) const;
    bool isKey(int column) const;
    bool notAsRead(qint64 rowid, bool deleting);
    QString refusalReason() const;
    bool moveTo(qint64 position);
    void arrive(qint64 position);
    bool fetch(qint64 rowid, bool* exists = nullptr);
    void readRecord(const Database::Statement& statement, int first, QVariantList* values,
                    QHash<int, QByteArray>* rawTexts) const;
    QVariant asRead(int column) const;
    bool loadOrder(const QString& orderBy, std::vector<qint64>* order);
    bool insertPosition(qint64 rowid, qint64* position);
    bool keyChanged() const;

    Database* m_db = nullptr;
    QString m_table;
    QStringList m_columns;
    QString m_selectColumns;
    QList<Keyed> m_keyed;
    bool m_seekByKey = false;
    QString m_index;
    QStringList m_keyColumns;
    QString m_orderBy;

    RecordOrder m_order;
    qint64 m_position = -1;
    bool m_deleted = false;

    QVariantList m_values;
    // The stored bytes of each text that is not UTF-8, by column: what a
    // store compares in place of its QString.
    QHash<int, QByteArray> m_rawTexts;
    QHash<int, QVariant> m_edits;
    bool m_adding = false;
    bool m_noMatch = false;
    qint64 m_lastModified = 0;

    std::unique_ptr<Database::Statement> m_fetch;
    std::unique_ptr<Database::Statement> m_seek;
    std::unique_ptr<Database::Statement> m_before;

    Error m_errorKind = Error::None;
    int m_errorCode = 0;
    QString m_error;
};
