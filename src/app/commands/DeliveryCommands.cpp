/*
 * Fills the address, the pick-up point and the time of the checkout form. Most choices take two
 * commands: the first, from the form, shows the records as rows of a popup, and the second, from
 * the tapped row, brings the chosen record back. The answer is written to the shared user store
 * first, and the form is then filled again from it, so the order of those two steps matters.
 * Streets take a search page in place of the popup, and times a picker.
 */
#include "app/commands/DeliveryCommands.h"

#include "app/Services.h"
#include "app/commands/SavedAddress.h"
#include "components/VisualManager.h"
#include "models/Commands.h"
#include "tools/DateTime.h"
#include "tools/Stores.h"
#include "views/Screens.h"
#include "views/account/MyAddresses.h"

DeliveryCommands::DeliveryCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on("ROOT_ORDER", "SELECT_CITY", [this] { offer(m_stores.place.cities(), "CITY_IS_SELECTED"); });
    handler.on<CityObject>("ROOT_POPUP", "CITY_IS_SELECTED", [this](const CityObject &city) {
        m_stores.user.city = city;
        // An empty region replaces the former one, which belonged to the former city. setRegion()
        // also drops a listed street and refills the form, so the new city has to be stored before
        // this call.
        setRegion({});
    });
    handler.on("ROOT_ORDER", "SELECT_REGION", [this] { selectRegion(); });
    handler.on<AreaObject>("ROOT_POPUP", "REGION_IS_SELECTED", [this](const AreaObject &area) { setRegion(area); });
    handler.on("ROOT_ORDER", "SELECT_STREET", [this] { selectStreet(); });
    handler.on<StreetObject>("ROOT_SEARCH", "STREET_IS_SELECTED", [this](const StreetObject &street) {
        // The search page is left before the form under it is filled with the street.
        m_services.navigator.leave(m_screens.RootSearch);
        m_stores.user.street = street;
        m_screens.RootOrder.fillAddress();
    });
    handler.on("ROOT_ORDER", "CHOOSE_ADDRESS", [this] { chooseAddress(); });
    handler.on<DeliveryAddressObject>("ROOT_POPUP", "ADDRESS_IS_SELECTED", [this](const auto &address) {
        m_stores.user.setAddress(address);
        // The address is kept in the store in either case; the form is refilled just while it is
        // the current page.
        if (m_services.pages.isCurrent(m_screens.RootOrder)) {
            m_screens.RootOrder.fillAddress();
        }
    });

    handler.on("ROOT_ORDER", "SELECT_POINT", [this] { selectPoint(); });
    handler.on<DeliveryPointObject>("ROOT_POPUP", "SELF_DELIVERY_POINT_IS_SELECTED", [this](const auto &point) {
        m_stores.user.deliveryPoint = point;
        m_screens.RootOrder.fillPoint();
        VisualManager::hideElement(m_screens.RootPopup);
    });
    handler.on("ROOT_ORDER", "OPEN_DELIVERY_ADDRESS_ON_MAP", [this] { m_services.links.openDeliveryPointOnMap(); });
    handler.on("ROOT_ORDER", "SELECT_TIME", [this] { selectTime(); });
    handler.on<PickerResultObject>("ROOT_PICKER", "SET_TIME", [this](const PickerResultObject &time) {
        // The time is kept as text, the two picked numbers joined by a colon.
        m_stores.user.deliveryTime = DateTime::toSting(time.first) + ':' + DateTime::toSting(time.second);
        m_screens.RootOrder.fillPoint();
    });
}

// Makes one popup row per record. The whole record travels in the row's value, so the command
// named by the operation must be entered for this same type: areas offered with
// "REGION_IS_SELECTED" reach an action that takes an AreaObject. With another type that can't be
// converted, the tap would change nothing.
template<typename Record>
void DeliveryCommands::offer(const QList<Record> &records, const QString &operation)
{
    PopupObject list{.closing = true};
    for (const Record &record : records) {
        list.menu.append({.name = record.name, .type = operation, .value = QVariant::fromValue(record)});
    }
    m_screens.RootPopup.setFrameData(list);
}

void DeliveryCommands::selectRegion()
{
    const QList<AreaObject> areas = m_stores.place.areas(m_stores.user.city.id);
    if (areas.isEmpty()) {
        m_services.prompts.toast("RootMessenger.text.noRegionsForCity");
    } else {
        offer(areas, "REGION_IS_SELECTED");
    }
}

void DeliveryCommands::selectStreet()
{
    const CityObject &city = m_stores.user.city;
    // Streets are looked up by city, so without a chosen city the tap does nothing.
    if (city.name.isEmpty()) {
        return;
    }
    // The scroll position is noted in the form's own data before the search page is pushed over
    // it, while the form still stands where the guest left it.
    m_screens.RootOrder.frameData().vScroll = m_screens.RootOrder.verticalScrollPosition();
    const PageObject search{
        .header = "RootHeader.title.RootSearch",
        .items = m_stores.place.streets(city.id),
        .field = "RootSearch.input.title.street",
    };
    m_services.pages.pushFrame(m_screens.RootSearch, search);
}

// Takes both a picked region and the empty one that follows a change of city. The form is filled
// last, when region and street already agree.
void DeliveryCommands::setRegion(const AreaObject &area)
{
    User &user = m_stores.user;
    user.region = area;
    // A street from a list belonged to the former place; a typed one stays.
    if (!user.street.id.isEmpty()) {
        user.street = {};
    }
    m_screens.RootOrder.fillAddress();
}

void DeliveryCommands::chooseAddress()
{
    const User &user = m_stores.user;
    // Until the saved addresses have been fetched, a tap just asks for them and shows no list. An
    // empty list after that means that the guest has none.
    if (!user.checkedMyAddresses) {
        m_services.requests.getAddresses();
        return;
    }
    if (user.myAddresses.isEmpty()) {
        m_services.prompts.toast("RootMessenger.text.noAddresses");
        return;
    }
    PopupObject list{.closing = true};
    for (const AccountAddressObject &saved : user.myAddresses) {
        // A saved address that can't be matched to the venue's present data gets no row. The row
        // shows the saved text but carries the matched address, which is what the order form works
        // with.
        if (const auto address = SavedAddress::findIn(m_stores.place, saved)) {
            list.menu.append({
                .name = MyAddresses::textOf(saved, m_stores.translates),
                .type = "ADDRESS_IS_SELECTED",
                .value = QVariant::fromValue(*address),
            });
        }
    }
    m_screens.RootPopup.setFrameData(list);
}

void DeliveryCommands::selectPoint()
{
    const DeliverySystemObject *pickUp = m_stores.place.selfDelivery();
    if (!pickUp || pickUp->points.isEmpty()) {
        return;
    }
    // With a single point there is nothing to ask, so the command that a tapped row would send is
    // sent at once and the same action stores it. Two points or more give a popup; none, or no
    // pick-up at all, ends above.
    if (pickUp->points.size() == 1) {
        m_services.dispatcher.dispatch("ROOT_POPUP", "SELF_DELIVERY_POINT_IS_SELECTED", pickUp->points.first());
    } else {
        offer(pickUp->points, "SELF_DELIVERY_POINT_IS_SELECTED");
    }
}

void DeliveryCommands::selectTime()
{
    // The picker is bounded by the window that the venue allows as of now. Where there is no such
    // window, the guest is told so and the time chosen earlier stays.
    if (const auto window = m_stores.place.timeForPick(m_stores.clock.now())) {
        m_screens.RootTimePicker.setFrameData({"TIME", window->startTime, window->endTime});
    } else {
        m_services.prompts.tell(
            {.closing = true, .title = "RootAlert.title.order", .message = "RootAlert.text.couldntOrderNotWorking"});
    }
}
