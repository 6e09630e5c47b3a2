#pragma once

#include <QString>

class Journey;
struct ApiClientEvent;

/// A card order that the app holds, and that the venue still waits to be paid for, keeps a way on while the app runs:
/// a request about it under way, the payment page, or a menu or a question that offers the next steps. Once such a
/// request has ended, its answer or the wait box's Cancel must bring the next of them; what the guest then dismisses
/// is the guest's choice.
class PaymentWayOn
{
public:
    /// After the app has dealt with an answer: the last about the order, for a message.
    void noteAnswer(const ApiClientEvent &event);
    /// After an answer: whether a way on shows, which the guest may close again within the same step.
    void look(Journey &journey);
    /// After every step.
    void check(Journey &journey);

    /// The times that a request about a held card order had ended, and something else led on.
    int followed() const { return m_followed; }

private:
    static bool offers(Journey &journey);

    bool m_wasAsking = false;
    bool m_offered = false;
    QString m_lastAnswer;
    int m_followed = 0;
};
