#include "RecordOrder.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Inserting one record must not double the memory held for the order.
template <typename T>
void makeRoom(std::vector<T>& list)
{
    if (list.size() == list.capacity())
        list.reserve(list.size() + list.size() / 16 + 16);
}

} // namespace

void RecordOrder::assign(std::vector<qint64>&& rowids, bool indexed)
{
    m_byRowid = {};
    // The list held so far goes before the map is built.
    m_rowids = std::move(rowids);
    m_indexed = indexed;
    if (indexed)
        buildRowidMap();
}

void RecordOrder::clear()
{
    m_rowids = {};
    m_byRowid = {};
    m_indexed = false;
}

void RecordOrder::buildRowidMap()
{
    if (m_rowids.empty())
        return;
    const auto [low, high] = std::minmax_element(m_rowids.cbegin(), m_rowids.cend());
    // Distances as unsigned numbers: rowids may lie anywhere in 64 bits.
    const auto lowest = static_cast<quint64>(*low);
    const quint64 distance = static_cast<quint64>(*high) - lowest;
    if (distance < 2 * m_rowids.size()) {
        // Rowids with few gaps: each position goes to its rowid's place and
        // the empty places are closed up, in two passes without a sort.
        constexpr quint32 empty = UINT32_MAX;
        std::vector<quint32> places(distance + 1, empty);
        for (size_t position = 0; position < m_rowids.size(); ++position)
            places[static_cast<quint64>(m_rowids[position]) - lowest] = static_cast<quint32>(position);
        m_byRowid.reserve(m_rowids.size());
        std::copy_if(places.cbegin(), places.cend(), std::back_inserter(m_byRowid),
                     [](quint32 position) { return position != empty; });
        return;
    }
    m_byRowid.resize(m_rowids.size());
    std::iota(m_byRowid.begin(), m_byRowid.end(), 0u);
    std::sort(m_byRowid.begin(), m_byRowid.end(),
              [this](quint32 a, quint32 b) { return m_rowids[a] < m_rowids[b]; });
}

std::vector<quint32>::const_iterator RecordOrder::findInMap(qint64 rowid) const
{
    return std::lower_bound(m_byRowid.cbegin(), m_byRowid.cend(), rowid,
                            [this](quint32 position, qint64 id) { return m_rowids[position] < id; });
}

qint64 RecordOrder::positionOf(qint64 rowid) const
{
    if (!m_indexed) {
        const auto it = std::lower_bound(m_rowids.cbegin(), m_rowids.cend(), rowid);
        return it != m_rowids.cend() && *it == rowid ? it - m_rowids.cbegin() : -1;
    }
    const auto it = findInMap(rowid);
    // The position as a signed number: "no position" must stay -1.
    return it != m_byRowid.cend() && m_rowids[*it] == rowid ? static_cast<qint64>(*it) : qint64(-1);
}

qint64 RecordOrder::placeByRowid(qint64 rowid) const
{
    return std::lower_bound(m_rowids.cbegin(), m_rowids.cend(), rowid) - m_rowids.cbegin();
}

void RecordOrder::insert(qint64 position, qint64 rowid)
{
    makeRoom(m_rowids);
    m_rowids.insert(m_rowids.begin() + position, rowid);
    if (!m_indexed)
        return;
    for (quint32& p : m_byRowid) {
        if (p >= position)
            ++p;
    }
    const auto at = findInMap(rowid) - m_byRowid.cbegin();
    makeRoom(m_byRowid);
    m_byRowid.insert(m_byRowid.begin() + at, static_cast<quint32>(position));
}

void RecordOrder::remove(qint64 position)
{
    if (m_indexed) {
        const qint64 rowid = m_rowids[position];
        const auto it = findInMap(rowid);
        if (it != m_byRowid.cend() && m_rowids[*it] == rowid)
            m_byRowid.erase(it);
        for (quint32& p : m_byRowid) {
            if (p > position)
                --p;
        }
    }
    m_rowids.erase(m_rowids.begin() + position);
}

qint64 RecordOrder::bytes() const
{
    return static_cast<qint64>(m_rowids.capacity() * sizeof(qint64) + m_byRowid.capacity() * sizeof(quint32));
}
