/*
 * Fills the checkout form from `User`, writes the guest's choices back there and turns taps into
 * dispatched operations. Showing the page sets defaults, fills the fields and then the rows.
 * Choices made here end in `changed`, upon which the page reads its getters again, so no sum is
 * stored. Sending commits the fields, compares the sums, builds an OrderCheck and dispatches
 * either a refusal or one of three confirmations. A new phone number is saved and redrawn before
 * its discount is asked for.
 */
#include "views/checkout/OrderFrame.h"

#include "interfaces/Clock.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/Money.h"
#include "tools/guest/User.h"
#include "tools/storage/PictureCache.h"
#include "tools/venue/PlaceData.h"

namespace {

// Equals the phone field's maxChars, so the discount is asked for only when the field is full.
constexpr int PHONE_DIGITS = 11;

// Gives an amount when charged, a text key when free and an empty string when the row is hidden.
QString deliveryText(const OrderCost &cost, const QString &currency)
{
    switch (cost.deliveryRow) {
    case OrderCost::DeliveryRow::Charged:
        return Money::withSign(Money::shortest(cost.deliveryPrice), currency);
    case OrderCost::DeliveryRow::Free:
        return "RootOrder.label.text.deliveryPrice.free";
    case OrderCost::DeliveryRow::Hidden:
        break;
    }
    return {};
}

} // namespace

OrderFrame::OrderFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                       const BasketData &basket, User &user, const Clock &clock)
    : Page("RootOrder", dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_basket(basket)
    , m_user(user)
    , m_clock(clock)
    , m_fields(place, translates, user)
    , m_deliveryRows([this](int row) { return deliveryRowAt(row); })
    , m_payRows([this](int row) { return payRowAt(row); })
{
    const auto pickWith = [this](InputObject &field, const QString &operation) {
        connect(&field, &InputObject::clicked, this, [this, &field, operation] {
            // Tested at each click, since the street field changes between picker and typing with
            // the city.
            if (field.isClickable()) {
                dispatch("ROOT_ORDER", operation);
            }
        });
    };
    pickWith(m_fields.townInput, "SELECT_CITY");
    pickWith(m_fields.areaInput, "SELECT_REGION");
    pickWith(m_fields.streetInput, "SELECT_STREET");
    pickWith(m_fields.pointInput, "SELECT_POINT");
    pickWith(m_fields.timeInput, "SELECT_TIME");
    connect(&m_fields.phoneInput, &InputObject::focusOut, this, &OrderFrame::takePhone);
    connect(&user, &User::accountChanged, this, &OrderFrame::checkAddressButton);
    // The sums follow the basket and the number's discount, as the basket page does.
    const auto recheck = [this] {
        // A hidden page can skip this, because frameShow redraws the sums through fillAddress.
        if (isVisible()) {
            checkSum();
        }
    };
    connect(&basket, &BasketData::changed, this, recheck);
    connect(&user, &User::serverDiscountsChanged, this, recheck);
}

int OrderFrame::deliverySystem() const
{
    return m_user.deliverySystem;
}

int OrderFrame::paySystem() const
{
    return m_user.paySystem;
}

int OrderFrame::personAmount() const
{
    return m_user.personAmount;
}

bool OrderFrame::isDeaf() const
{
    return m_user.deaf;
}

bool OrderFrame::isAddressShown() const
{
    return m_user.byCourier();
}

bool OrderFrame::isAddressButtonShown() const
{
    return m_user.isAuthorized();
}

bool OrderFrame::isPickUpShown() const
{
    // An id below 1 means that nothing is chosen yet, which is not pick-up either.
    return m_user.deliverySystem > 0 && !m_user.byCourier();
}

bool OrderFrame::isPersonsShown() const
{
    return m_place.enablePersonsChoice();
}

bool OrderFrame::isAdditionShown() const
{
    return m_place.enableShortChange() && m_place.enableDiscontCards();
}

bool OrderFrame::isDeafShown() const
{
    return m_place.deafEnabled();
}

void OrderFrame::fillAddress()
{
    // The town field must be filled first: isOffered reads the city from it.
    m_fields.fillAddress();

    const QList<PaySystemObject> &systems = m_place.paySystems();
    // A lone pay system is chosen for the guest. Otherwise the earlier choice stays if the city
    // still offers it: Card in a town without card payment drops to 0, and sending then asks for a
    // choice.
    const int chosen = systems.size() == 1 ? systems.first().id : m_user.paySystem;
    m_payRows.refresh(systems.size());
    selectPay(isOffered(chosen) ? chosen : 0);
    checkSum();
}

void OrderFrame::fillPoint()
{
    m_fields.fillPoint();
    m_user.deliveryDiscount = m_place.getSelfDeliveryDiscount();
}

void OrderFrame::checkAddressButton()
{
    Q_EMIT changed();
}

void OrderFrame::saveInputData()
{
    m_fields.savePhone();
    // While the page is hidden its street field may be older than `User`, and must not overwrite
    // it.
    if (isVisible()) {
        m_fields.saveStreet();
    }
}

OrderSums OrderFrame::sums() const
{
    const OrderCost cost = m_user.orderCost();
    const QString currency = m_place.currency();
    OrderSums sums{
        .basketPrice = Money::priceWithSign(cost.price, currency),
        .discountPrice = cost.discount > 0 ? QString::number(cost.discount) + " %" : QString(),
        .deliveryPrice = cost.byCourier && m_place.deliveryPriceByManager()
            ? "RootOrder.label.text.deliveryPrice.manager"
            : deliveryText(cost, currency),
        .fullPrice = Money::priceWithSign(cost.sumToPay, currency),
    };
    if (cost.minimumRow != OrderCost::MinimumRow::Hidden) {
        sums.minPrice = Money::withSign(Money::shortest(cost.minOrderPrice), currency);
        sums.minPriceTitle = cost.minimumRow == OrderCost::MinimumRow::ForFreeDelivery
            ? "RootOrder.label.title.minPrice.forFreeDelivery"
            : "RootOrder.label.minPrice.title";
    }
    return sums;
}

void OrderFrame::checkSum()
{
    Q_EMIT changed();
}

void OrderFrame::selectDelivery(int systemId)
{
    // Leaving the phone field commits its number, so this comes before the choice is stored and
    // the sums are redrawn.
    m_fields.dropFocus();
    m_user.deliverySystem = systemId;
    checkSum();
}

void OrderFrame::selectPay(int systemId)
{
    m_fields.dropFocus();
    m_user.paySystem = systemId;
    // The change field stays in view while nothing is chosen (0), and goes for ids above Cash.
    m_fields.changeInput.setShown(systemId <= PaySystemObject::Cash);
    Q_EMIT changed();
}

void OrderFrame::selectPersons(int personAmount)
{
    m_fields.dropFocus();
    m_user.personAmount = personAmount;
    Q_EMIT changed();
}

void OrderFrame::toggleDeaf()
{
    m_user.deaf = !m_user.deaf;
    Q_EMIT changed();
}

void OrderFrame::chooseAddress()
{
    dispatch("ROOT_ORDER", "CHOOSE_ADDRESS");
}

void OrderFrame::openMap()
{
    dispatch("ROOT_ORDER", "OPEN_DELIVERY_ADDRESS_ON_MAP");
}

void OrderFrame::send()
{
    // Committing the fields may change the number, and with it the discount: the order goes only with the sums shown.
    const OrderSums shown = sums();
    // Before anything is outlined, since a field loses its outline with the focus.
    m_fields.dropFocus();
    saveInputData();
    // If 1000 was shown and the committed number makes it 900, this tap only redraws, and the
    // guest confirms 900 with another.
    if (sums() != shown) {
        checkSum();
        return;
    }

    // Built after the commit, so that it judges the entries as they now stand in `User`.
    const OrderCheck check = OrderCheck::of(m_basket, m_user, m_place, m_clock.now());
    if (showWhatStops(check)) {
        return;
    }
    // The tap confirms the order as it stands now, short of the minimum or not.
    if (check.verdict() == OrderCheck::Verdict::BelowMinimum) {
        dispatch("ROOT_ORDER", "NOT_ENOUGH_PRICE_FOR_DELIVERY");
    } else if (check.verdict() == OrderCheck::Verdict::BelowFreeDelivery) {
        dispatch("ROOT_ORDER", "NOT_ENOUGH_PRICE_PAY_DELIVERY");
    } else {
        dispatch("ROOT_ORDER", "SEND_AN_ORDER");
    }
}

// Both verdicts below the minimum return false, since send() has an operation of its own for each
// of them.
bool OrderFrame::showWhatStops(const OrderCheck &check)
{
    switch (check.verdict()) {
    case OrderCheck::Verdict::EmptyBasket:
        refuse({}, "RootMessenger.text.emptyBasket");
        return true;
    case OrderCheck::Verdict::NoPhone:
        // Two keys joined would no longer be a key, so both are translated here, unlike the single
        // keys in the other cases.
        refuse({&m_fields.phoneInput},
               m_translates.hashToText("RootMessenger.text.emptyFields") + ' '
                   + m_translates.hashToText("RootMessenger.text.wrongPhone"));
        return true;
    case OrderCheck::Verdict::EmptyFields:
        refuse(m_fields.fieldsOf(check.missing), "RootMessenger.text.emptyFields");
        return true;
    case OrderCheck::Verdict::NoPaySystem:
        // The pay choice has no input field to outline, so the page is told by a signal.
        Q_EMIT payChoiceRequested();
        refuse({}, "RootMessenger.text.emptyPayChoice");
        return true;
    case OrderCheck::Verdict::NoDeliverySystem:
        return true;
    case OrderCheck::Verdict::BelowMinimum:
    case OrderCheck::Verdict::BelowFreeDelivery:
    case OrderCheck::Verdict::Send:
        break;
    }
    return false;
}

void OrderFrame::frameShow()
{
    const QList<DeliverySystemObject> &systems = m_place.deliverySystems();
    m_deliveryRows.refresh(systems.size());
    // An earlier choice is kept; the first system is only the default.
    if (m_user.deliverySystem < 1 && !systems.isEmpty()) {
        m_user.deliverySystem = systems.first().id;
    }
    // With one city the town field is hidden and cannot be answered, so the city is set here,
    // before the fields are filled.
    if (m_place.cities().size() == 1) {
        m_user.city = m_place.cities().first();
    }
    m_fields.fill();
    // fillPoint sets the self-delivery discount without redrawing, so it comes before fillAddress,
    // which ends with the sums.
    fillPoint();
    fillAddress();
    // Also a number that the form has filled in itself. One that has been answered is not asked for again.
    askForDiscount();
    // The position noted for the street picker serves this one return.
    Q_EMIT scrollRequested(std::exchange(frameData().vScroll, 0));
}

void OrderFrame::frameHide()
{
    // The phone is the entry that typing alone does not store.
    m_fields.savePhone();
}

ChoiceRow OrderFrame::deliveryRowAt(int row) const
{
    // A row out of range gives an empty record instead of failing.
    const DeliverySystemObject system = m_place.deliverySystems().value(row);
    return {.systemId = system.id, .name = m_translates.textOrSelf(system.name)};
}

ChoiceRow OrderFrame::payRowAt(int row) const
{
    const PaySystemObject system = m_place.paySystems().value(row);
    return {
        .systemId = system.id,
        .name = m_translates.textOrSelf(system.name),
        .logo = system.image.isEmpty() ? QUrl() : PictureCache::getBitmapData(system.image),
        .offered = isOffered(system.id),
    };
}

bool OrderFrame::isOffered(int paySystemId) const
{
    // Only Card depends on the city, looked up by the text in the town field; other ids pass.
    return paySystemId != PaySystemObject::Card || m_place.enableCardPayInCity(m_fields.townInput.input());
}

void OrderFrame::takePhone()
{
    m_fields.savePhone();
    // The discount in force is that of the number now in the field.
    checkSum();
    // The answer redraws the sums later, through serverDiscountsChanged.
    askForDiscount();
}

void OrderFrame::askForDiscount()
{
    // A partly typed number asks for nothing.
    if (const QString phone = m_fields.phoneInput.input(); phone.size() == PHONE_DIGITS) {
        dispatch("ROOT_ORDER", "GET_DISCOUNT", phone);
    }
}

void OrderFrame::refuse(const QList<InputObject *> &fields, const QString &message)
{
    for (InputObject *field : fields) {
        field->showError(true);
    }
    // All the fields are outlined, but only the first is brought into view. An empty list, as for
    // an empty basket, leaves just the message.
    if (!fields.isEmpty()) {
        fields.first()->reveal();
    }
    dispatch("ROOT_ORDER", "SHOW_MESSAGE", message);
}
