#pragma once

#include <QString>

#include <optional>

class PlaceData;
class Translates;
class User;
struct ElementObject;

/// What a card offers after a dish has been added.
struct Recommendation {
    const ElementObject *dish = nullptr; ///< Null when there is nothing to offer.
    QString heading;
};

/// A dish recommends another once in a run, on the section list or on the dish page, whichever comes first.
class Recommendations
{
public:
    Recommendations(const PlaceData &place, const Translates &translates, User &user);

    /// Uses up the recommendation of the dish being added, even if it has none. Nothing once it has been used up.
    std::optional<Recommendation> take(const ElementObject &added);

private:
    const PlaceData &m_place;
    const Translates &m_translates;
    User &m_user;
};
