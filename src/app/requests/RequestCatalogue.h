#pragma once

#include "app/requests/RequestKind.h"
#include "models/Requests.h"

class BusyFrame;
class RequestRegistry;
struct SignIn;
struct AccountAddressObject;
struct Id;
struct ReviewObject;
struct Stores;

/// Every request of the venue API: its fields as the stores stand at this moment, whether it is signed, whether the
/// guest waits for it behind the wait box, and whether it changes the venue's order.
class RequestCatalogue
{
public:
    enum class WaitBox { None, Shown };

    RequestCatalogue(Stores &stores, RequestRegistry &registry, BusyFrame &waitBox);

    /// Whether the catalogue makes requests of this method. It names each method once, with its service, in a table
    /// that every request is made from.
    static bool sends(const QString &method);

    // The venue
    void getObject();
    /// Only where the venue gives discounts by phone number.
    void getDiscount();

    // Signing in
    void sendCodeToPhone();
    void createTokenBySession();
    void refreshToken();
    /// Sends each farewell kept among `User::farewells` that is not on its way: at the start, whenever a sign-in
    /// stands, is renewed or ends, and when the connection comes back. A farewell is the "DeleteToken" of a token pair
    /// that the app has let go, signed by its sign-in's own secrets and that token; it waits for a renewal of its
    /// pair that is under way.
    void resendFarewells();
    /// A farewell whose token has expired renews its own pair, with its refresh token, to end the new one.
    void renewFarewell(const SignIn &farewell);

    // The account
    void getAccountData();
    void getCustomerDataByPhone();
    void setName();
    void getFavorites(WaitBox waitBox = WaitBox::None);
    void updateFavoriteItem(const Id &item, bool enabled);
    void getOrders(int offset);
    void getOrderById(const Id &order);
    void getAddresses();
    /// The delivery address of this order, which the venue has just created, as the order carried it. It goes only
    /// while the sign-in under which the order went stands.
    void saveAddress(const RequestObject &order);
    void deleteAddress(const AccountAddressObject &address);

    /// Whether the guest says goodbye to the server, which signing out and a new sign-in in the place of another do.
    enum class Farewell { None, DeleteToken };
    /// Signing out, a sign-in that can no longer be renewed, or one that a new sign-in replaces. The sign-in's own
    /// requests are cancelled, by its serial, so that no late answer brings the account, or any of its data, back; a
    /// new sign-in under way goes on, and so does a token request that is out, whose pair is ended when it comes.
    /// Then the sign-in data go, and every other request that waited for a renewed token goes out without the
    /// sign-in: an order, say, needs none.
    void endSignIn(Farewell farewell);

    // The order and its payment
    /// Sends the order data made when the guest confirmed it. One order is under way at a time: it replaces one that
    /// waits, and gives way to one whose answer is still out, whose wait box shows again. Returns whether it went.
    bool apiCreateOrder(const QJsonObject &order);
    /// The guest lets the order go: what is still out about its payment is dropped, and nothing more is asked. No
    /// screen offers it while a change to cash is still out or waits to be sent again, since the order's fate is that
    /// change's. Without an order held it does nothing.
    void discardOrder();
    /// Returns whether a change to cash is still out or waits to be sent again, and brings its wait box back if so.
    bool showChangeUnderWay();
    // These three are about the order that the guest holds, and are not sent without one.
    /// Gives way to a change that is still out or waits to be sent again, since that one goes out by itself.
    void changePaySystem();
    void getPaymentInfo();
    void getPaymentForm();

    void sendOrderReview(const ReviewObject &review);

    /// Closes the wait box once its request has been dropped: nothing is left to wait for.
    void closeDroppedWaitBox();

    // Push
    void saveUserToken();
    /// The one request that is not sent at once; returns its id.
    QString registerPushMessageRequest(const QJsonValue &pushId);
    /// It may have been held for the push token, so it takes the fields as they stand when it goes out.
    void sendPushMessageRequest(const QString &mUid);

private:
    using Signing = RequestSigning;
    using Effect = RequestEffect;

    QString send(const RequestObject &request, Signing signing, Effect effect = Effect::Other,
                 const QString &frame = {});
    void sendAndWait(const RequestObject &request, Signing signing, Effect effect = Effect::Other);
    void sendFarewell(const SignIn &farewell);
    void sendSignedBy(const RequestObject &request, const SignIn &farewell);
    void showWaitBox(const QString &what, const QString &mUid);
    /// Shows the wait box again for the request of this method that is still out or waits to be sent again, if
    /// there is one.
    bool waitAgainFor(const QString &method, const QString &what);
    /// A request about the payment of the order that the guest holds, whose answer counts only while the guest does.
    /// Like every request that follows the order, it is signed by the sign-in that sent the order, or goes unsigned.
    RequestObject aboutOrder(const char *method, const QJsonObject &data) const;
    QJsonObject orderFields(const Id &orderId) const;
    QJsonObject pushFields() const;

    Stores &m_stores;
    RequestRegistry &m_registry;
    BusyFrame &m_waitBox;
};
