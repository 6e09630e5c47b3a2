/*
 * Moves the guest, theme, venue, address and image version between the files and the stores. The
 * guest is read through a callback, and until that has run saveUser() writes nothing, so a blank
 * guest cannot replace the saved one.
 */
#include "app/SavedState.h"

#include "models/Json.h"
#include "tools/Stores.h"

namespace {

template<typename Record>
Record orBlank(const Record *record)
{
    // An unknown area or street becomes an empty record.
    return record ? *record : Record();
}

} // namespace

SavedState::SavedState(Stores &stores)
    : m_stores(stores)
{
}

void SavedState::loadUser()
{
    m_stores.files.loadSecrets([this] {
        if (const auto record = m_stores.files.open("USER")) {
            m_stores.user.setDataFromFile(UserSaveObject::fromJson(*record));
        } else {
            // The encrypted store outlives the app's files on some phones: a sign-in kept there without its file
            // signs nobody in, and its token is ended at the server with the farewells that wait.
            m_stores.user.letGoOf(UserSaveObject::fromJson(m_stores.files.keptSignIn()));
        }
        // Set before the signal, since a listener may want to save the guest.
        m_userLoaded = true;
        Q_EMIT userLoaded();
    });
}

void SavedState::saveUser()
{
    if (m_userLoaded) {
        m_stores.files.save("USER", m_stores.user.dataForSave().toJson());
    }
}

void SavedState::getCurrentData()
{
    const auto theme = m_stores.files.open("THEME");
    // A saved theme counts only if it is strictly newer than the one in use.
    if (theme && Json::integer(theme->value("version")) > m_stores.theme.version()) {
        m_stores.theme.setData(*theme);
    }
    m_stores.place.setData(m_stores.files.openVenue());
    addVocabularies();
    m_stores.place.fillData();
}

void SavedState::addVocabularies()
{
    m_stores.translates.setData(m_stores.place.translates());
    // Goes in after the venue's texts, so that it lies over them.
    m_stores.translates.setData(m_stores.theme.translates());
}

void SavedState::checkSavedAddress()
{
    const PlaceData &place = m_stores.place;
    const Translates &texts = m_stores.translates;
    DeliveryAddressObject address = m_stores.files.address(m_stores.user, place);

    const bool hasCity = !address.city.id.isEmpty() && !address.city.name.isEmpty();
    // The city is found again by its name; the saved id only has to be present. Without a match
    // the whole address is reset.
    const CityObject *city =
        hasCity ? place.getCityById(place.getCityIdByName(texts.textOrSelf(address.city.name))) : nullptr;
    if (!city) {
        m_stores.user.resetAddress();
        return;
    }
    address.city = *city;
    // A city with no areas listed keeps the saved region as it is; the street below is treated
    // alike.
    if (place.checkAreasInCity(city->id)) {
        const QString id = place.getAreaIdByName(texts.textOrSelf(address.region.name), city->id);
        address.region = orBlank(place.getAreaById(id, city->id));
    }
    if (place.checkStreetsInCity(city->id)) {
        const QString id = place.getStreetIdByName(texts.textOrSelf(address.street.name), city->id);
        address.street = orBlank(place.getStreetById(id, city->id));
    }
    m_stores.user.setAddress(address);
}

void SavedState::saveAddress()
{
    m_stores.files.save("ADDRESS", m_stores.user.address().toJson());
}

void SavedState::checkImageVersion()
{
    FileManager &files = m_stores.files;
    const int current = m_stores.place.imageVersion();
    if (files.localImageVersion() < current) {
        files.removeAllImages();
    }
    // A missing record differs too and is written. A lower number is also recorded, though it
    // removes no images.
    if (const QJsonObject record{{"number", current}}; files.open("IMAGE_VERSION") != record) {
        files.save("IMAGE_VERSION", record);
    }
}
