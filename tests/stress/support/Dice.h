#pragma once

#include <QList>
#include <QRandomGenerator>

#include <numeric>

/// Seeded chance.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_generator(seed)
    {
    }

    /// The number in this environment variable, or `standard` when it is not set.
    static int setting(const char *name, int standard)
    {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : standard;
    }
    static int chosenSeed() { return setting("VENUE_SEED", 1); }

    /// Dice of their own for a user whose number of throws depends on timing.
    Dice split() { return Dice(m_generator.generate()); }

    int below(qsizetype limit) { return m_generator.bounded(static_cast<int>(limit)); }
    double between(double low, double high) { return low + m_generator.generateDouble() * (high - low); }
    bool chance(double probability) { return between(0, 1) < probability; }

    template<typename Value>
    Value oneOf(const QList<Value> &values)
    {
        return values[below(values.size())];
    }

    /// An index, each as likely as its weight makes it.
    int weighted(const QList<double> &weights)
    {
        double rest = between(0, std::accumulate(weights.begin(), weights.end(), 0.0));
        int index = 0;
        while (index < weights.size() - 1 && rest >= weights[index]) {
            rest -= weights[index++];
        }
        return index;
    }

private:
    QRandomGenerator m_generator;
};
