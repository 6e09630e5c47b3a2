#pragma once

#include "components/RecordModel.h"
#include "items/menu/DishDetails.h"
#include "items/menu/Recommendations.h"

class DishOffers;
class MainEventDispatcher;
struct WrittenNumber;

/// The pages of a carousel of dishes: what each shows, and what its buttons do.
class DishPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The pages belong to their frame")
    Q_PROPERTY(RecordModel *records READ records CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY opened)

public:
    enum Panel { OwnPanel, SecondPanel };
    Q_ENUM(Panel)

    DishPages(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
              DishOffers &offers);

    RecordModel *records() { return &m_records; }
    DishDetails detailsAt(int page) const;
    /// The page to open at.
    int currentIndex() const { return m_currentIndex; }
    void setEnableRecommendation(bool enable) { m_enableRecommendation = enable; }

    /// Shows these dishes afresh, without any recommendation card.
    void setIndexAndData(int index, const QList<const ElementObject *> &dishes);
    /// Brings counts and prices up to date.
    void check();
    /// Sets every star by the guest's favourites, which takes back a tap that the server has not confirmed.
    void checkFavorites();

    Q_INVOKABLE void settle(int page);
    Q_INVOKABLE void add(int page, DishPages::Panel panel);
    Q_INVOKABLE void remove(int page, DishPages::Panel panel);
    Q_INVOKABLE void toggleFavorite(int page);

    Q_INVOKABLE void addRecommended(int page);
    Q_INVOKABLE void removeRecommended(int page);
    Q_INVOKABLE void openRecommended(int page);
    Q_INVOKABLE void hideRecommended(int page);

Q_SIGNALS:
    void opened();
    void settled(int page, const QString &dishId);

private:
    struct Card {
        QString addedId;
        Recommendation recommendation;
    };

    const ElementObject *dishOn(int page, Panel panel = OwnPanel) const;
    const ElementObject *recommendedOn(int page) const;
    QString variantName(const ElementObject &pageDish, const ElementObject &variant) const;
    QString weightOf(const ElementObject &dish) const;
    QString foodValue(const WrittenNumber &amount) const;
    bool isStarred(const QString &dishId) const;
    void recommend(int page, const ElementObject &added);

    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    const Translates &m_translates;
    const User &m_user;
    DishOffers &m_offers;
    Recommendations m_recommendations;
    RecordModel m_records;
    QList<const ElementObject *> m_dishes;
    int m_currentIndex = 0;
    bool m_enableRecommendation = true;
    QHash<int, Card> m_cards; ///< By page.
    QHash<QString, bool> m_tappedStars; ///< By dish id, until the server answers.
};
