/*
 * Carries out what the guest does with the account: past orders, reviews, addresses and
 * favourites. Commands from the screens open a page and request its data, or act on one row.
 * Questions go through an alert whose yes comes back as a command of its own, so repeating an
 * order or removing an address may take two passes. Boxes and toasts about the account are marked
 * with Prompts::ofAccount, by which closeAccount finds them when the guest signs out.
 */
#include "app/commands/AccountCommands.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "models/Commands.h"
#include "tools/Stores.h"
#include "tools/guest/Money.h"
#include "views/Screens.h"
#include "views/account/OrderHistory.h"

AccountCommands::AccountCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on("ROOT_SIDE", "SHOW_MY_ORDERS", [this] {
        // The list is emptied first because reading starts again at offset 0; LOAD then asks for
        // further offsets.
        m_stores.user.orders.clear();
        openPage(m_screens.RootMyOrders, "RootHeader.title.RootMyOrders");
        m_services.requests.getOrders(0);
    });
    handler.on<int>("ROOT_MY_ORDERS", "LOAD", [this](int offset) { m_services.requests.getOrders(offset); });
    handler.on<Id>("ROOT_MY_ORDERS", "SHOW_MY_ORDER_IN_DETAILES",
                   [this](const Id &order) { m_services.requests.getOrderById(order); });
    handler.on<HistoryOrderObject>("ROOT_MY_ORDER", "MY_ORDER_REPEAT",
                                   [this](const HistoryOrderObject &order) { repeatOrder(order); });
    handler.on("ROOT_ALERT", "YES_RENEW_BASKET", [this] {
        // The basket must be empty before the order is repeated, or repeatOrder would find dishes
        // in it and ask the same question again.
        m_stores.basket.clear();
        m_services.dispatcher.dispatch("ROOT_MY_ORDER", "MY_ORDER_REPEAT", m_stores.order.myOrder);
    });
    handler.on<ReviewObject>("ROOT_REVIEW", "SEND",
                             [this](const ReviewObject &review) { m_services.requests.sendOrderReview(review); });

    handler.on("ROOT_SIDE", "SHOW_MY_ADDRESSES", [this] {
        openPage(m_screens.RootMyAddresses, "RootHeader.title.RootMyAddresses");
        m_services.requests.getAddresses();
    });
    handler.on<AddressRowObject>("ROOT_MY_ADDRESSES", "REMOVE_ADDRESS", [this](const AddressRowObject &row) {
        // The guest has already said yes to that one, and a second removal would be refused.
        if (showRemovalUnderWay(row.item)) {
            return;
        }
        // The row travels with the question, so the yes removes the address that was asked about.
        m_services.prompts.ask(
            {.title = "RootAlert.title.address", .message = "RootAlert.text.removeAddress", .type = Prompts::ofAccount},
            "YES_REMOVE_ADDRESS", QVariant::fromValue(row));
    });
    handler.on<AddressRowObject>("ROOT_ALERT", "YES_REMOVE_ADDRESS", [this](const AddressRowObject &row) {
        m_stores.user.addressToDelete = row;
        m_services.requests.deleteAddress(row.item);
    });

    handler.on("ROOT_SIDE", "SHOW_MY_FAVORITIES", [this] {
        openPage(m_screens.RootMyFavorites, "RootHeader.title.RootMyFavorites");
        m_services.requests.getFavorites(RequestCatalogue::WaitBox::Shown);
    });
    handler.on<FavoriteChangeObject>("ROOT_ITEM", "ADD_ITEM_TO_FAVORITES",
                                     [this](const FavoriteChangeObject &change) { changeFavorite(change); });

    // With the screens as context, the connection ends when they are destroyed.
    QObject::connect(&m_stores.user, &User::signedOut, &m_screens, [this] { closeAccount(); });
}

// A hidden page first loses its topmost entry and is then brought up afresh; a visible one skips
// that step.
void AccountCommands::openPage(Page &page, const QString &header)
{
    if (!page.isVisible()) {
        m_services.pages.removeTopmost(page);
    }
    m_services.pages.pushOrRenew(page, {.header = header});
}

void AccountCommands::repeatOrder(const HistoryOrderObject &order)
{
    // Its dishes go in as plain lines: an order that the page would not repeat must not come in by another way.
    const PlaceData &place = m_stores.place;
    if (!OrderHistory::canRepeat(order, place)) {
        return;
    }
    // Stored before the question, because YES_RENEW_BASKET takes the order from here.
    m_stores.order.myOrder = order;
    if (m_stores.basket.totalAmount() > 0) {
        m_services.prompts.ask({.title = "RootAlert.title.basket",
                                .message = "RootAlert.text.repeatClearBasket",
                                .type = Prompts::ofAccount},
                               "YES_RENEW_BASKET");
        return;
    }
    m_services.pages.removeAll(m_screens.RootBasket);
    m_services.pages.removeAll(m_screens.RootOrder);

    for (const HistoryProductObject &product : order.items) {
        const QString id = OrderHistory::dishIdOf(order, product, place);
        // A dish that the place no longer has is skipped, and the others go in at the place's
        // present price, not at the one in the order.
        if (const ElementObject *dish = place.getItem(id); dish) {
            m_stores.basket.addElement({.id = id, .price = dish->price, .count = product.amount});
        }
    }
    m_services.dispatcher.dispatch("ROOT_BASKET", "OPEN");
    // The sums are compared before any discount of the old order. If that order came to 90000 and
    // the basket now holds 85000, because a price fell or a dish was skipped, the guest is told.
    if (order.appPriceWODiscount != m_stores.basket.kopecks()) {
        m_services.prompts.toast("RootMessenger.text.repeatPriceDifferent");
    }
}

void AccountCommands::changeFavorite(const FavoriteChangeObject &change)
{
    // The store and the request must both use this translated id, not the one that the command
    // brought.
    const Id item = m_stores.place.getItemIdForFavorite(change.id);
    m_stores.user.favoriteItem = {item, change.status};
    m_services.requests.updateFavoriteItem(item, change.status);
}

// Returns true when a removal of the same address is already in the registry, after showing the
// guest how it stands. Addresses are matched by the value that the request carries.
bool AccountCommands::showRemovalUnderWay(const AccountAddressObject &address)
{
    const QJsonValue sent(address.addressValue);
    const RequestRegistry::Entry *removal = m_services.registry.findIf([&sent](const RequestRegistry::Entry &entry) {
        return entry.request.method == u"DeleteAddress" && entry.request.data["address"] == sent;
    });
    if (!removal) {
        return false;
    }
    // A wait box for the connection would hold the guest up for as long as it is down.
    if (removal->respond.comment == RequestRegistry::Waiting::ForInternet) {
        // The mark lets closeAccount hide this toast, which would otherwise promise a removal that
        // signing out has dropped.
        m_services.prompts.toast("RootMessenger.text.deleteAddressAfterConnect", Prompts::ofAccount);
    } else {
        m_screens.RootBusy.setFrameData({"RootBusy.label.text.DeleteAddress", removal->respond.mUid});
    }
    return true;
}

void AccountCommands::closeAccount()
{
    m_services.navigator.close(
        {&m_screens.RootMyOrders, &m_screens.RootMyOrder, &m_screens.RootMyAddresses, &m_screens.RootMyFavorites});
    // An alert of another type stays open. The question about repeating an order goes, so its yes
    // cannot come after the sign-out.
    if (const AlertFrame &alert = m_screens.RootAlert;
        alert.isVisible() && alert.frameData().type == Prompts::ofAccount) {
        VisualManager::hideElement(m_screens.RootAlert);
    }
    // The account's requests have been dropped, the removal that waited for the connection among them.
    if (const Messenger &toast = m_screens.RootMessenger;
        toast.isVisible() && toast.data().type == Prompts::ofAccount) {
        m_services.dispatcher.dispatch("ROOT_MESSENGER", "HIDE");
    }
}
