#pragma once

#include "models/Address.h"
#include "models/Orders.h"
#include "models/SignIn.h"
#include "models/UserSaveObject.h"
#include "models/Venue.h"
#include "tools/guest/OrderCost.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <optional>

class BasketData;
class PlaceData;

/// All that the app knows about the guest. The fields of the two bases are the ones kept between runs.
class User : public QObject, public UserSaveObject, public DeliveryAddressObject
{
    Q_OBJECT

public:
    User(const PlaceData &place, BasketData &basket);

    UserSaveObject dataForSave() const { return *this; }
    void setDataFromFile(const UserSaveObject &saved);
    DeliveryAddressObject address() const { return *this; }
    void setAddress(const DeliveryAddressObject &address);
    void resetAddress() { setAddress({}); }

    // The account
    /// True only once the server has confirmed the sign-in in this run.
    bool isAuthorized() const;
    void setAuthorized(bool authorized);
    /// Signs out: forgets the secrets and the account's orders, saved addresses and favourites. A new sign-in under way
    /// goes on.
    void clearSignIn();

    /// The sign-in that stands: the one kept in the fields of `UserSaveObject`, which may still await the server's
    /// confirmation. Its serial changes when it ends and when a new one takes its place, never at a renewal.
    SignIn signIn() const;
    /// The one that the sign-in screen has under way, from its latest request for a code until it stands.
    const SignIn &newSignIn() const { return m_newSignIn; }
    /// The sign-in of this serial, standing or under way, as it is now; none when it has ended.
    std::optional<SignIn> signInOf(quint64 serial) const;
    /// The number last typed on the sign-in screen, which the screen shows at its next opening. It counts only once a
    /// sign-in with it stands.
    QString typedNumber;
    /// Each request for a code starts a new sign-in, so that only the answer to the latest one counts.
    void startNewSignIn(const QString &clientId);
    /// The number has been edited since the request for a code: its answers, and a token that it may still win,
    /// sign nobody in.
    void endNewSignIn() { m_newSignIn = {}; }
    void setNewSignInSession(const QString &session) { m_newSignIn.session = session; }
    void setNewSignInPin(const QString &pin) { m_newSignIn.pin = pin; }
    void setNewSignInName(const QString &name) { m_newSignIn.name = name; }
    /// The account's name that is kept for this number. `clientName` is kept with `clientId`, in the file as well,
    /// and belongs to no other number.
    QString nameKeptFor(const QString &number) const { return number == clientId ? clientName : QString(); }
    /// The new sign-in stands from now on, with these tokens, as the request that won them carried it: the guest may
    /// have typed another code or name since. The one that stood must have ended before.
    void takeNewSignIn(const SignIn &signIn, const QString &token, const QString &refreshToken);

    // The farewells
    /// Keeps the pair of a sign-in that has ended here, among `farewells`, until the server has ended it: one farewell
    /// for each token.
    void keepFarewell(const SignIn &signIn);
    /// The farewell kept for this token; null for none. Good until the farewells next change.
    SignIn *farewellOf(const QString &token);
    /// Returns whether one was kept.
    bool forgetFarewell(const QString &token);
    /// What the encrypted store has kept where the guest's file has gone: its sign-in stands for nobody, and joins its
    /// farewells.
    void letGoOf(const UserSaveObject &kept);

    /// Favourites go by the ids of `PlaceData::getItemIdForFavorite`.
    const QStringList &myFavorites() const;
    void setMyFavorites(const QStringList &ids);
    void addToMyFavorites(const QString &id, bool status);
    bool isMyFavorite(const QString &id) const;
    /// Whether the dish with this menu id shows a star: the guest is signed in and has it as a favourite.
    bool isFavoriteDish(const QString &dishId) const;

    QJsonObject clientInfo;
    int authSmsCount = 0;
    QList<HistoryOrderObject> orders;
    int ordersCount = 0;
    QList<AccountAddressObject> myAddresses;
    bool checkedMyAddresses = false;
    AddressRowObject addressToDelete;
    struct {
        QString id;
        bool status = false;
    } favoriteItem; ///< The favourite change last sent.
    QJsonObject geoAddress; ///< The first result of a geocoding answer.

    // The order being filled in
    /// The discount in force, in whole percent: the venue's, or the pick-up one, or the number's own when larger.
    int myDiscount() const;
    /// What the order costs as the basket and the choices below stand at this moment.
    OrderCost orderCost() const;
    bool byCourier() const { return deliverySystem == DeliverySystemObject::Courier; }

    QString comment;
    QString shortChange;
    bool deaf = false;
    int deliverySystem = 0;
    DeliveryPointObject deliveryPoint;
    QString deliveryTime;
    int deliveryDiscount = 0;
    int paySystem = 0;
    int personAmount = 0; ///< Persons beyond the first.
    bool showedDiscontCardAlert = false;

    /// The personal discount of the order's number, in whole percent: what the server has answered for exactly
    /// `phone`, and 0 until it has.
    int serverDiscountForMe() const { return m_serverDiscounts.value(phone).percent; }
    /// Whether the server has answered for this number since the discounts were last outdated.
    bool hasCurrentServerDiscount(const QString &number) const { return m_serverDiscounts.value(number).current; }
    /// Returns false when the answer is the one already held for that number.
    bool takeServerDiscount(const QString &number, int percent);
    /// Each number's answer still counts, but is to be asked for again.
    void outdateServerDiscounts();
    void forgetServerDiscounts();

    /// The dishes whose recommendation has been used up in this run.
    QSet<QString> showedRecItems;

Q_SIGNALS:
    /// After every `setAuthorized` and `clearSignIn`.
    void accountChanged();
    /// At the end of `clearSignIn`: the account and all of its data have gone.
    void signedOut();
    /// The server's answer for some number has changed or been forgotten, which may change `myDiscount`.
    void serverDiscountsChanged();
    /// Also when signing in or out has changed which stars show.
    void favoritesChanged();

private:
    const PlaceData &m_place;
    BasketData &m_basket;
    bool m_authorized = false;
    QStringList m_favorites;
    quint64 m_serials = 1; ///< The last serial given; the sign-in read from the file has 1.
    quint64 m_signIn = 1;
    SignIn m_newSignIn;
    struct ServerDiscount {
        int percent = 0;
        bool current = false;
    };
    /// By the number that they were asked for, so that one number's discount never goes with another.
    QHash<QString, ServerDiscount> m_serverDiscounts;
};
