/*
 * Moves texts between the checkout fields and `User`. The constructor ties most fields straight to
 * their `User` strings, while phone and street have save methods of their own. The fill methods go
 * the other way and also set which fields are shown, required or clickable for the venue and the
 * city. Clickable fields are answered by a picker, so their text is not written back here.
 */
#include "views/checkout/OrderFields.h"

#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

OrderFields::OrderFields(const PlaceData &place, const Translates &translates, User &user)
    : m_place(place)
    , m_translates(translates)
    , m_user(user)
{
    for (InputObject *field : {&townInput, &areaInput, &pointInput, &timeInput}) {
        field->setClickable(true);
    }
    for (InputObject *field : {&phoneInput, &fioInput, &townInput, &areaInput, &pointInput, &timeInput}) {
        field->setNecessary(true);
    }

    // Both references are kept by the connection, so `User` has to outlive this object.
    const auto writeThrough = [this](InputObject &field, QString &entry) {
        connect(&field, &InputObject::edited, this, [&field, &entry] { entry = field.input(); });
    };
    writeThrough(fioInput, user.name);
    writeThrough(houseInput, user.house);
    writeThrough(entranceInput, user.entrance);
    writeThrough(floorInput, user.floor);
    writeThrough(flatInput, user.flat);
    writeThrough(discontInput, user.discontCard);
    writeThrough(changeInput, user.shortChange);
    writeThrough(commentInput, user.comment);
    connect(&streetInput, &InputObject::edited, this, &OrderFields::saveStreet);
    connect(&phoneInput, &InputObject::edited, this, [this] { m_phoneEdited = true; });
}

void OrderFields::fill()
{
    // A number typed but not yet saved must reach `User` first, or the setInput below would
    // replace it with the old one.
    savePhone();
    if (m_user.phone.isEmpty() && !m_user.clientId.isEmpty()) {
        // The client id lacks the leading 7: 9001234567 becomes 79001234567, the 11 digits that
        // the field takes.
        m_user.phone = '7' + m_user.clientId;
    }
    if (m_user.name.isEmpty()) {
        m_user.name = m_user.clientName;
    }
    phoneInput.setInput(m_user.phone);
    fioInput.setInput(m_user.name);
    discontInput.setInput(m_user.discontCard);
    changeInput.setInput(m_user.shortChange);
    commentInput.setInput(m_user.comment);

    streetInput.setNecessary(m_place.requiredStreet());
    houseInput.setNecessary(m_place.requiredHouse());
    entranceInput.setNecessary(m_place.requiredEntrance());
    entranceInput.setShown(m_place.enableEntrance());
    floorInput.setNecessary(m_place.requiredFloor());
    floorInput.setShown(m_place.enableFloor());
    for (InputObject *field : all()) {
        field->showError(false);
    }
}

void OrderFields::fillAddress()
{
    const Id &city = m_user.city.id;
    townInput.setShown(m_place.cities().size() > 1);
    areaInput.setShown(m_place.asksForArea(city));
    // With a street list for the city the field opens a picker; without one the guest types.
    // saveStreet relies on this flag to tell the two apart.
    streetInput.setClickable(!city.isEmpty() && m_place.checkStreetsInCity(city));

    townInput.setInput(m_translates.textOrSelf(m_user.city.name));
    areaInput.setInput(m_translates.textOrSelf(m_user.region.name));
    streetInput.setInput(m_translates.textOrSelf(m_user.street.name));
    houseInput.setInput(m_user.house);
    entranceInput.setInput(m_user.entrance);
    floorInput.setInput(m_user.floor);
    flatInput.setInput(m_user.flat);
}

void OrderFields::fillPoint()
{
    pointInput.setInput(m_translates.textOrSelf(m_user.deliveryPoint.name));
    timeInput.setInput(m_user.deliveryTime);
}

void OrderFields::savePhone()
{
    // Leaving the field asks for the new number's discount, which must come first.
    phoneInput.dropFocus();
    // Without an edit the field may be older than `User`, so nothing is written. Clearing the flag
    // in the same step also makes a nested call through the lost focus harmless: the second finds
    // nothing left to save.
    if (std::exchange(m_phoneEdited, false)) {
        m_user.phone = phoneInput.input();
    }
}

void OrderFields::saveStreet()
{
    // A typed street replaces the whole record, so nothing of a street picked earlier stays with
    // the new name. A picked one is left alone, since the field knows only its name.
    if (!streetInput.isClickable()) {
        m_user.street = {.name = streetInput.input()};
    }
}

void OrderFields::dropFocus()
{
    for (InputObject *field : all()) {
        field->dropFocus();
    }
}

QList<InputObject *> OrderFields::fieldsOf(const QList<OrderCheck::Entry> &entries)
{
    using Entry = OrderCheck::Entry;
    const QHash<Entry, InputObject *> fields{
        {Entry::Name, &fioInput},      {Entry::City, &townInput},   {Entry::Area, &areaInput},
        {Entry::Street, &streetInput}, {Entry::House, &houseInput}, {Entry::Entrance, &entranceInput},
        {Entry::Floor, &floorInput},   {Entry::Point, &pointInput}, {Entry::Time, &timeInput},
    };
    QList<InputObject *> found;
    for (Entry entry : entries) {
        // Each entry passed in needs a row in the table, because value() gives null for an
        // unlisted one and the caller uses the pointers directly.
        found.append(fields.value(entry));
    }
    return found;
}

QList<InputObject *> OrderFields::all()
{
    // fill and dropFocus reach the fields through this list, so a new field has to be added here
    // too.
    return {&phoneInput, &fioInput,  &townInput,  &areaInput, &streetInput,  &houseInput,  &entranceInput,
            &floorInput, &flatInput, &pointInput, &timeInput, &discontInput, &changeInput, &commentInput};
}
