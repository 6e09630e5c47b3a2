#pragma once

#include "tools/look/Translates.h"

#include <algorithm>

/// The cities, the areas or the streets of a venue, found by city, by id and by shown name. Of two records with one
/// id or name the later is found. A city's tables are built when first needed, which keeps them out of the start-up.
template<typename Record>
class Directory
{
public:
    explicit Directory(const Translates &translates)
        : m_translates(translates)
    {
    }

    void reset(const QList<Record> &records)
    {
        m_records = records;
        m_tables.clear();
    }

    bool anyIn(const QString &cityId) const
    {
        return std::ranges::any_of(m_records, [&cityId](const Record &record) { return isIn(record, cityId); });
    }

    QList<Record> listIn(const QString &cityId) const
    {
        QList<Record> records = m_records;
        records.removeIf([&cityId](const Record &record) { return !isIn(record, cityId); });
        return records;
    }

    const Record *byId(const QString &id, const QString &cityId = {}) const { return tablesOf(cityId).byId.value(id); }

    QString idByName(const QString &name, const QString &cityId = {}) const
    {
        const Record *record = tablesOf(cityId).byName.value(name);
        return record ? record->id.text : QString();
    }

private:
    struct Tables {
        QHash<QString, const Record *> byId;
        QHash<QString, const Record *> byName;
    };

    static bool isIn([[maybe_unused]] const Record &record, [[maybe_unused]] const QString &cityId)
    {
        if constexpr (requires { record.cityId; }) {
            return record.cityId == cityId;
        } else {
            return true;
        }
    }

    const Tables &tablesOf(const QString &cityId) const
    {
        if (!m_tables.contains(cityId)) {
            const auto size =
                std::ranges::count_if(m_records, [&cityId](const Record &record) { return isIn(record, cityId); });
            Tables &tables = m_tables[cityId];
            tables.byId.reserve(size);
            tables.byName.reserve(size);
            for (const Record &record : m_records) {
                if (isIn(record, cityId) && !record.id.isEmpty()) {
                    tables.byId.insert(record.id, &record);
                    tables.byName.insert(m_translates.textOrSelf(record.name), &record);
                }
            }
        }
        return m_tables[cityId];
    }

    const Translates &m_translates;
    QList<Record> m_records;
    mutable QHash<QString, Tables> m_tables;
};
