/*
 * Holds the guest's saved data, sign-in, favourites and discounts, and signals their changes. Each
 * sign-in bears a serial drawn from the counter `m_serials`, by which later work can ask
 * `signInOf` whether it still stands. A new sign-in is prepared beside the current one and
 * replaces it in `takeNewSignIn`; one that has ended may be kept among the farewells, found by its
 * token. Favourites and discounts lean on the venue's data in `m_place`.
 */
#include "tools/guest/User.h"

#include "tools/guest/BasketData.h"
#include "tools/venue/PlaceData.h"

#include <algorithm>

User::User(const PlaceData &place, BasketData &basket)
    : m_place(place)
    , m_basket(basket)
{
}

// Replaces just the saved part of the user. The fresh serial stops `signInOf` from answering for
// the sign-in held before, and no signal goes out.
void User::setDataFromFile(const UserSaveObject &saved)
{
    UserSaveObject::operator=(saved);
    m_signIn = ++m_serials;
}

void User::setAddress(const DeliveryAddressObject &address)
{
    DeliveryAddressObject::operator=(address);
}

bool User::isAuthorized() const
{
    return m_authorized;
}

void User::setAuthorized(bool authorized)
{
    // The new value is stored before the signals, so their receivers already see it. Stars change
    // with it because `isFavoriteDish` is false for a guest who is not authorized.
    const bool starsChange = std::exchange(m_authorized, authorized) != authorized;
    Q_EMIT accountChanged();
    if (starsChange) {
        Q_EMIT favoritesChanged();
    }
}

// All fields are emptied before the first signal, so that no receiver sees half a sign-in.
// `clientId` and a sign-in being prepared in `m_newSignIn` are left alone.
void User::clearSignIn()
{
    m_authorized = false;
    m_signIn = ++m_serials;
    authPin.clear();
    authSession.clear();
    authToken.clear();
    authRefreshToken.clear();
    clientInfo = {};
    orders.clear();
    ordersCount = 0;
    myAddresses.clear();
    checkedMyAddresses = false;
    addressToDelete = {};
    m_favorites.clear();
    Q_EMIT accountChanged();
    Q_EMIT favoritesChanged();
    Q_EMIT signedOut();
}

SignIn User::signIn() const
{
    return {.serial = m_signIn,
            .clientId = clientId,
            .session = authSession,
            .pin = authPin,
            .token = authToken,
            .refreshToken = authRefreshToken,
            .name = clientName};
}

std::optional<SignIn> User::signInOf(quint64 serial) const
{
    if (serial == m_signIn) {
        return signIn();
    }
    // The test against 0 keeps that serial from matching a blank `m_newSignIn`.
    if (serial == m_newSignIn.serial && serial != 0) {
        return m_newSignIn;
    }
    return std::nullopt;
}

void User::startNewSignIn(const QString &clientId)
{
    m_newSignIn = {.serial = ++m_serials, .clientId = clientId};
}

// The serial moves over with the sign-in, so work begun under it still finds it through
// `signInOf`. The tokens come from the arguments, not from `signIn`. Signalling is left to
// `setAuthorized`.
void User::takeNewSignIn(const SignIn &signIn, const QString &token, const QString &refreshToken)
{
    m_signIn = signIn.serial;
    clientId = signIn.clientId;
    authSession = signIn.session;
    authPin = signIn.pin;
    authToken = token;
    authRefreshToken = refreshToken;
    clientName = signIn.name;
    // Another sign-in started in the meantime has its own serial and stays.
    if (m_newSignIn.serial == signIn.serial) {
        m_newSignIn = {};
    }
}

// A sign-in without a token, or with one already kept, adds nothing.
void User::keepFarewell(const SignIn &signIn)
{
    if (!signIn.token.isEmpty() && !farewellOf(signIn.token)) {
        // Its sign-in has ended for good, so it goes under none, in this run as after a restart.
        farewells.append({.clientId = signIn.clientId,
                          .session = signIn.session,
                          .pin = signIn.pin,
                          .token = signIn.token,
                          .refreshToken = signIn.refreshToken});
    }
}

// The pointer leads into `farewells` and holds only until that list changes; null when no entry
// has the token.
SignIn *User::farewellOf(const QString &token)
{
    const auto kept = std::ranges::find(farewells, token, &SignIn::token);
    return kept != farewells.end() ? &*kept : nullptr;
}

bool User::forgetFarewell(const QString &token)
{
    return farewells.removeIf([&token](const SignIn &kept) { return kept.token == token; }) > 0;
}

void User::letGoOf(const UserSaveObject &kept)
{
    // The list is replaced first; the other way round, the sign-in added below would be lost.
    farewells = kept.farewells;
    keepFarewell({.clientId = kept.clientId,
                  .session = kept.authSession,
                  .pin = kept.authPin,
                  .token = kept.authToken,
                  .refreshToken = kept.authRefreshToken});
}

const QStringList &User::myFavorites() const
{
    return m_favorites;
}

void User::setMyFavorites(const QStringList &ids)
{
    m_favorites = ids;
    // Ids that the venue's data cannot resolve are dropped, so the dishes have to be loaded before
    // this call.
    m_favorites.removeIf([this](const QString &id) { return !m_place.getFavoriteItem(id); });
    Q_EMIT favoritesChanged();
}

void User::addToMyFavorites(const QString &id, bool status)
{
    // Without a point-of-sale link the list may name the dish by its other id.
    const ElementObject *dish = m_place.getFavoriteItem(id);
    // Two ids name one dish when both lookups give the same object; for an unknown dish only the
    // id itself matches.
    const auto namesTheDish = [this, id, dish](const QString &other) {
        return other == id || (dish && m_place.getFavoriteItem(other) == dish);
    };
    if (!status) {
        m_favorites.removeIf(namesTheDish);
    } else if (std::ranges::none_of(m_favorites, namesTheDish)) {
        m_favorites.append(id);
    }
    Q_EMIT favoritesChanged();
}

bool User::isMyFavorite(const QString &id) const
{
    return m_favorites.contains(id);
}

bool User::isFavoriteDish(const QString &dishId) const
{
    if (!m_authorized) {
        return false;
    }
    // The dish's own id counts only if it leads to this same dish as a favourite; otherwise the
    // listed id means another one.
    return isMyFavorite(m_place.getItemIdForFavorite(dishId))
        || (isMyFavorite(dishId) && m_place.getFavoriteItem(dishId) == m_place.getItem(dishId));
}

// The larger discount applies and they are not added up: 10 for pick-up and 15 from the server
// give 15.
int User::myDiscount() const
{
    const bool pickUp = deliverySystem != 0 && !byCourier();
    return std::max(pickUp ? deliveryDiscount : m_place.discount(), serverDiscountForMe());
}

OrderCost User::orderCost() const
{
    return OrderCost::of(m_basket, *this, m_place);
}

bool User::takeServerDiscount(const QString &number, int percent)
{
    const auto held = m_serverDiscounts.constFind(number);
    // Worked out before the insertion, which overwrites the held entry and may invalidate the
    // iterator. An unchanged percent is marked current again without a signal.
    const bool news = held == m_serverDiscounts.cend() || held->percent != percent;
    m_serverDiscounts.insert(number, {.percent = percent, .current = true});
    if (news) {
        Q_EMIT serverDiscountsChanged();
    }
    return news;
}

void User::forgetServerDiscounts()
{
    if (!m_serverDiscounts.isEmpty()) {
        m_serverDiscounts.clear();
        Q_EMIT serverDiscountsChanged();
    }
}

// The percents stay; an entry becomes current again when `takeServerDiscount` receives its number.
void User::outdateServerDiscounts()
{
    for (ServerDiscount &discount : m_serverDiscounts) {
        discount.current = false;
    }
}
