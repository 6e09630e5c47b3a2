#pragma once

#include "models/Address.h"
#include "models/Menu.h"
#include "models/Modifiers.h"
#include "models/Venue.h"
#include "tools/look/Translates.h"
#include "tools/venue/Directory.h"

#include <memory>

class Settings;
struct VenueDocument;

/// The venue data. Whatever the document lacks reads as empty or as the getter's default.
/// Pointers and references lead into the held document and last until the next one is set.
class PlaceData
{
public:
    PlaceData(const Settings &settings, const Translates &translates);

    /// Null stands for the empty document of version 0.
    void setData(std::shared_ptr<const VenueDocument> document);
    /// Renews the directories that find a city, an area or a street by its id or its shown name.
    void fillData();

    DataVersionObject info;

    // The venue itself
    int version() const;
    const Translates::Table &translates() const;
    /// From the document's own texts, which no theme overrides.
    QString hashToText(const QString &key) const;
    QString currency() const;
    QString currencyCode() const;
    QString getImageURL(const QString &imageId) const;
    QString syncSystem() const;
    int id() const;
    QString name() const;
    QString description() const;
    QString email() const;
    QString phone() const;
    QString site() const;
    QString logoId() const;
    bool canCall() const { return !phone().isEmpty(); }
    bool canEmail() const { return !email().isEmpty(); }
    bool canSite() const { return !site().isEmpty(); }
    const QList<NewsObject> &newsAsArray() const;
    const NewsObject *news(const QString &id) const;
    bool enableNews() const { return !newsAsArray().isEmpty(); }
    /// None when the venue has no gallery, which an empty one is not.
    const std::optional<QList<GalleryPictureObject>> &gallery() const;
    const GalleryPictureObject *galleryItemById(const QString &id) const;
    const QList<InfoBlockObject> &infoblocks() const;
    const std::optional<QList<WorkDayObject>> &workTimeTable() const;
    /// Today's window for a pick-up time; none on a day off.
    std::optional<TimeWindowObject> timeForPick(const QDateTime &now) const;

    // The menu
    const ElementObject *getItem(const QString &id) const;
    const SectionObject *getSection(const QString &id) const;
    SectionListObject getItemIn(const QString &id) const;
    QStringList getItemInAsList(const QString &id) const;
    bool menuIsEmpty() const;
    const QList<ModifierBranchObject> *getModifiers(const QString &id) const;
    std::optional<ModifierMapObject> modifiersAsList(const QString &id) const;
    QList<ModifierGroupObject> getModifiersForItem(const QString &id) const;
    QString getInternalId(const QString &externalId) const;
    /// The id by which the server knows a favourite dish, and the way back.
    Id getItemIdForFavorite(const QString &id) const;
    const ElementObject *getFavoriteItem(const QString &favoriteId) const;
    /// The dish's shown name; with grouping by name, the part before the splitter.
    QString dishTitle(const ElementObject &dish) const;
    /// The dish's shown name; with grouping by name, the part after the splitter.
    QString variantTitle(const ElementObject &dish) const;

    // Addresses, delivery and payment
    const QList<CityObject> &cities() const;
    const CityObject *getCityById(const QString &id) const;
    /// The first city with this id, where `getCityById` gives the last.
    const CityObject *getCity(const QString &cityId) const;
    QString getCityIdByName(const QString &name) const;
    /// An empty city id gives the areas of all cities.
    QList<AreaObject> areas(const QString &cityId = {}) const;
    bool checkAreasInCity(const QString &cityId) const;
    /// Whether a delivery address names an area: the venue has cities, and this one has areas or is not chosen yet.
    bool asksForArea(const QString &cityId) const;
    const AreaObject *getAreaById(const QString &id, const QString &cityId) const;
    QString getAreaIdByName(const QString &name, const QString &cityId) const;
    QList<StreetObject> streets(const QString &cityId = "ALL") const;
    bool checkStreetsInCity(const QString &cityId) const;
    const StreetObject *getStreetById(const QString &id, const QString &cityId) const;
    QString getStreetIdByName(const QString &name, const QString &cityId) const;
    const QList<DeliverySystemObject> &deliverySystems() const;
    /// The first delivery system that is pick-up.
    const DeliverySystemObject *selfDelivery() const;
    int getSelfDeliveryDiscount() const;
    const QList<PaySystemObject> &paySystems() const;
    bool alfaBankEnabled() const;
    bool enableCardPayInCity(const QString &cityName) const;

    // The venue's settings
    bool enableFoodValues() const;
    bool showMessageBeforePayByCard() const;
    int imageVersion() const;
    bool deafEnabled() const;
    QString orderComleteMessage() const;
    QString aboutAppPage() const;
    QString aboutAlfaPay() const;
    QString aboutAlfaConfidence() const;
    QString aboutAlfaReturn() const;
    bool enableCheckout() const;
    bool enableWeight() const;
    int discount() const;
    bool deliveryPriceByManager() const;
    bool getServerDiscount() const;
    QString sectionType() const;
    bool enableEntrance() const;
    bool enableFloor() const;
    bool enableDiscontCards() const;
    bool enablePersonsChoice() const;
    bool enableMultipleItems() const;
    QString nameSplit() const;
    bool requiredEntrance() const;
    bool requiredFloor() const;
    bool requiredHouse() const;
    bool requiredStreet() const;
    bool enableShortChange() const;
    bool authEnabled() const;
    QString vk() const;
    QString instagram() const;
    bool canVk() const { return !vk().isEmpty(); }
    bool canInstagram() const { return !instagram().isEmpty(); }

private:
    QString setting(const QString &name) const;
    /// A switch that is off unless the venue gives "Y".
    bool isOn(const QString &name) const { return setting(name) == u"Y"; }
    /// A switch that is on unless the venue gives "N", or a no in another form: 0, "0", false, "false". Left out or
    /// empty, it keeps its default.
    bool isOff(const QString &name) const;

    const Settings &m_settings;
    const Translates &m_translates;
    std::shared_ptr<const VenueDocument> m_document;
    Directory<CityObject> m_cities;
    Directory<AreaObject> m_areas;
    Directory<StreetObject> m_streets;
};
