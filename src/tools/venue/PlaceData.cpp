#include "tools/venue/PlaceData.h"

#include "models/Json.h"
#include "tools/Settings.h"
#include "tools/venue/PickUpWindow.h"
#include "tools/venue/VenueDocument.h"

PlaceData::PlaceData(const Settings &settings, const Translates &translates)
    : m_settings(settings)
    , m_translates(translates)
    , m_cities(translates)
    , m_areas(translates)
    , m_streets(translates)
{
    setData(nullptr);
}

void PlaceData::setData(std::shared_ptr<const VenueDocument> document)
{
    m_document = document ? std::move(document) : std::make_shared<const VenueDocument>();
    fillData();
}

void PlaceData::fillData()
{
    m_cities.reset(m_document->cities);
    m_areas.reset(m_document->areas);
    m_streets.reset(m_document->streets);
}

int PlaceData::version() const
{
    return m_document->version;
}

const Translates::Table &PlaceData::translates() const
{
    return m_document->translates;
}

QString PlaceData::hashToText(const QString &key) const
{
    return m_document->translates.value(Settings::langCode).value(key);
}

QString PlaceData::currency() const
{
    return hashToText(m_document->currencyName);
}

QString PlaceData::currencyCode() const
{
    return m_document->currencyCode;
}

QString PlaceData::getImageURL(const QString &imageId) const
{
    return Json::webAddress(m_document->images.value(imageId));
}

QString PlaceData::syncSystem() const
{
    return m_document->syncSystem;
}

int PlaceData::id() const
{
    return m_document->place.id;
}

QString PlaceData::name() const
{
    return m_document->place.name;
}

QString PlaceData::description() const
{
    return m_document->place.desc;
}

QString PlaceData::email() const
{
    return m_document->place.email;
}

QString PlaceData::phone() const
{
    return m_document->place.phone;
}

QString PlaceData::site() const
{
    return m_document->place.site;
}

QString PlaceData::logoId() const
{
    return m_document->place.dh_standard;
}

const QList<NewsObject> &PlaceData::newsAsArray() const
{
    return m_document->news.records();
}

const NewsObject *PlaceData::news(const QString &id) const
{
    return m_document->news.find(id);
}

const std::optional<QList<GalleryPictureObject>> &PlaceData::gallery() const
{
    return m_document->gallery;
}

const GalleryPictureObject *PlaceData::galleryItemById(const QString &id) const
{
    const auto &pictures = gallery();
    if (!pictures) {
        return nullptr;
    }
    const auto picture = std::ranges::find(*pictures, id, &GalleryPictureObject::id);
    return picture != pictures->end() ? &*picture : nullptr;
}

const QList<InfoBlockObject> &PlaceData::infoblocks() const
{
    return m_document->infoblocks;
}

const std::optional<QList<WorkDayObject>> &PlaceData::workTimeTable() const
{
    return m_document->workTimeTable;
}

std::optional<TimeWindowObject> PlaceData::timeForPick(const QDateTime &now) const
{
    return pickUpWindow(workTimeTable(), now);
}
