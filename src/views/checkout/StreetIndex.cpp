/*
 * Searches all street names as one upper-case text and maps each hit back to its street through
 * the ascending end offsets.
 */
#include "views/checkout/StreetIndex.h"

#include "tools/look/Translates.h"

#include <algorithm>

namespace {

constexpr QChar SEPARATOR = u'\n';

} // namespace

StreetIndex::StreetIndex(const QList<StreetObject> &streets, const Translates &translates)
    : m_streets(streets)
{
    m_ends.reserve(streets.size());
    for (const StreetObject &street : streets) {
        m_names += translates.textOrSelf(street.name).toUpper() + SEPARATOR;
        m_ends.append(m_names.size());
    }
}

QList<StreetObject> StreetIndex::find(const QString &text) const
{
    if (text.isEmpty() || text.contains(SEPARATOR)) {
        return {};
    }
    const QString pattern = text.toUpper();
    QList<StreetObject> found;
    for (qsizetype at = m_names.indexOf(pattern); at >= 0 && found.size() < MAX_MATCHES;) {
        // With the names ELM and OAK the ends are 4 and 8. A hit at 4 is already in OAK, so the
        // first end above it, 8, gives index 1.
        const auto end = std::ranges::upper_bound(m_ends, at);
        found.append(m_streets[end - m_ends.begin()]);
        // Going on from the name's end lists a street once, however often it matches.
        at = m_names.indexOf(pattern, *end);
    }
    return found;
}
