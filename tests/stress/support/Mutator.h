#pragma once

#include "stress/support/Dice.h"

#include <QJsonObject>
#include <QStringList>

/// Damages JSON at random: it removes keys, swaps types, puts in absurd values and ids that name nothing, and lets
/// records name themselves or each other.
class Mutator
{
public:
    explicit Mutator(const Dice &dice);

    /// `document` with so many mutations.
    QJsonObject mutated(QJsonObject document, int count);
    /// What the last call did, one mutation a line.
    const QStringList &changes() const { return m_changes; }

private:
    /// Keys and indices from the top down; "*" stands for every member at its level.
    using Path = QStringList;

    Path choosePath(const QJsonObject &document);
    QJsonValue apply(const QJsonValue &value, const Path &path, const Path &walked, int kind);
    QJsonValue damaged(const QJsonValue &value, const Path &place, int kind);

    Dice m_dice;
    QStringList m_changes;
    QJsonValue m_replacement;
};
