#pragma once

#include "tools/look/Translates.h"

#include <algorithm>

/// The cities, the areas or the streets of a venue, found by city, by id and by shown name. Of two records with one
/// id or name the later is found. It keeps no index: look-ups are so few that building one would cost more.
template<typename Record>
class Directory
{
public:
    explicit Directory(const Translates &translates)
        : m_translates(translates)
    {
    }

    void reset(const QList<Record> &records) { m_records = records; }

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

    const Record *byId(const QString &id, const QString &cityId = {}) const
    {
        return findLast(cityId, [&id](const Record &record) { return record.id.text == id; });
    }

    QString idByName(const QString &name, const QString &cityId = {}) const
    {
        const Record *named =
            findLast(cityId, [&](const Record &record) { return m_translates.textOrSelf(record.name) == name; });
        return named ? named->id.text : QString();
    }

private:
    static bool isIn([[maybe_unused]] const Record &record, [[maybe_unused]] const QString &cityId)
    {
        if constexpr (requires { record.cityId; }) {
            return record.cityId == cityId;
        } else {
            return true;
        }
    }

    template<typename Matches>
    const Record *findLast(const QString &cityId, Matches matches) const
    {
        const auto found = std::find_if(m_records.crbegin(), m_records.crend(), [&](const Record &record) {
            return matches(record) && isIn(record, cityId) && !record.id.isEmpty();
        });
        return found != m_records.crend() ? &*found : nullptr;
    }

    const Translates &m_translates;
    QList<Record> m_records;
};
