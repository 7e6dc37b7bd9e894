#pragma once

#include <QtGlobal>
#include <vector>

// The order of a table view's records as a list of rowids: the table's own
// order (rowids ascending) or an index's order. For an index order it also
// keeps the positions sorted by rowid, so a rowid finds its position by
// binary search either way. 8 bytes a record, 12 with an index.
class RecordOrder
{
public:
    // Takes the rowids read in the table's own order, or in an index's
    // order (`indexed`).
    void assign(std::vector<qint64>&& rowids, bool indexed);
    void clear();

    bool empty() const { return m_rowids.empty(); }
    qint64 size() const { return static_cast<qint64>(m_rowids.size()); }
    qint64 at(qint64 position) const { return m_rowids[static_cast<size_t>(position)]; }
    bool contains(qint64 position) const { return position >= 0 && position < size(); }
    bool indexed() const { return m_indexed; }

    // The position of a rowid; -1 when it is not in the order.
    qint64 positionOf(qint64 rowid) const;
    // Where a rowid goes in the table's own order.
    qint64 placeByRowid(qint64 rowid) const;
    void insert(qint64 position, qint64 rowid);
    void remove(qint64 position);

    // Bytes held.
    qint64 bytes() const;

private:
    void buildRowidMap();
    std::vector<quint32>::const_iterator findInMap(qint64 rowid) const;

    std::vector<qint64> m_rowids;
    // For an index order: the positions sorted by their rowids.
    std::vector<quint32> m_byRowid;
    bool m_indexed = false;
};
