#pragma once

#include <QHash>
#include <QList>

/// Records in the order in which they were entered, each also found by its key.
template<typename Record>
class OrderedTable
{
public:
    void reserve(qsizetype size)
    {
        m_records.reserve(size);
        m_positions.reserve(size);
    }

    /// A key entered again replaces its record in place.
    void insert(const QString &key, Record record)
    {
        if (Record *held = find(key)) {
            *held = std::move(record);
        } else {
            m_positions.insert(key, m_records.size());
            m_records.append(std::move(record));
        }
    }

    Record *find(const QString &key)
    {
        const qsizetype position = m_positions.value(key, -1);
        return position < 0 ? nullptr : &m_records[position];
    }

    const Record *find(const QString &key) const
    {
        const qsizetype position = m_positions.value(key, -1);
        return position < 0 ? nullptr : &m_records[position];
    }

    const QList<Record> &records() const { return m_records; }

private:
    QList<Record> m_records;
    QHash<QString, qsizetype> m_positions;
};
