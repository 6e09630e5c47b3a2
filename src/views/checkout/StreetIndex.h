#pragma once

#include "models/Address.h"

class Translates;

/// Finds streets by any part of their shown name, in any letter case.
class StreetIndex
{
public:
    static constexpr int MAX_MATCHES = 50;

    StreetIndex() = default;
    StreetIndex(const QList<StreetObject> &streets, const Translates &translates);

    /// The first matches, in the directory's order.
    QList<StreetObject> find(const QString &text) const;

private:
    QList<StreetObject> m_streets;
    // All names in upper case in one text, so that a keystroke costs a single scan.
    QString m_names;
    QList<qsizetype> m_ends; ///< Where each street's name ends, its separator included.
};
