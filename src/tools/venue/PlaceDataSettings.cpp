#include "tools/venue/PlaceData.h"

#include "models/Json.h"
#include "tools/venue/VenueDocument.h"

QString PlaceData::setting(const QString &name) const
{
    return m_document->settings.value(name);
}

bool PlaceData::isOff(const QString &name) const
{
    const QString text = setting(name);
    return text == u"N" || Json::yesOrNo(text) == false;
}

bool PlaceData::enableFoodValues() const
{
    return !isOff("SHOW_FOOD_VALUES");
}

bool PlaceData::showMessageBeforePayByCard() const
{
    return !isOff("SHOW_MESSAGE_BEFORE_PAY_BY_CARD");
}

int PlaceData::imageVersion() const
{
    return Json::integer(Json::number(setting("IMAGE_VERSION")));
}

bool PlaceData::deafEnabled() const
{
    return isOn("DEAF_OPTION");
}

QString PlaceData::orderComleteMessage() const
{
    return setting("LANG_TEXT_ORDER_COMPLETE");
}

QString PlaceData::aboutAppPage() const
{
    return setting("PAGE_LANG_ABOUT_APPLICATION");
}

QString PlaceData::aboutAlfaPay() const
{
    return setting("PAGE_LANG_ALFA_PAY");
}

QString PlaceData::aboutAlfaConfidence() const
{
    return setting("PAGE_LANG_ALFA_CONFIDENCE");
}

QString PlaceData::aboutAlfaReturn() const
{
    return setting("PAGE_LANG_ALFA_RETURN");
}

bool PlaceData::enableCheckout() const
{
    return isOn("CAN_CHECKOUT");
}

bool PlaceData::enableWeight() const
{
    return isOn("ENABLE_WEIGHT");
}

int PlaceData::discount() const
{
    return Json::integer(Json::number(setting("ORDER_DISCOUNT")));
}

bool PlaceData::deliveryPriceByManager() const
{
    return isOn("DELIVERY_PRICE_BY_MANAGER");
}

bool PlaceData::getServerDiscount() const
{
    return isOn("CHECK_ADDITIONAL_DISCOUNT");
}

QString PlaceData::sectionType() const
{
    const QString text = setting("SECTION_TYPE");
    return text.isEmpty() ? "SIMPLE" : text;
}

bool PlaceData::enableEntrance() const
{
    return isOn("ENABLE_ENTRANCE");
}

bool PlaceData::enableFloor() const
{
    return isOn("ENABLE_FLOOR");
}

bool PlaceData::enableDiscontCards() const
{
    return isOn("ENABLE_DISCONT_CARDS");
}

bool PlaceData::enablePersonsChoice() const
{
    return !isOff("ENABLE_PERSONS_CHOICE");
}

bool PlaceData::enableMultipleItems() const
{
    return m_document->groupsByName();
}

QString PlaceData::nameSplit() const
{
    const QString text = setting("GROUPING_BY_NAME_SPLITTER");
    return text.isEmpty() ? "/////0123456789" : text;
}

bool PlaceData::requiredEntrance() const
{
    return isOn("REQUIRED_INPUT_ENTRANCE");
}

bool PlaceData::requiredFloor() const
{
    return isOn("REQUIRED_INPUT_FLOOR");
}

bool PlaceData::requiredHouse() const
{
    return !isOff("REQUIRED_INPUT_HOUSE");
}

bool PlaceData::requiredStreet() const
{
    return !isOff("REQUIRED_INPUT_STREET");
}

bool PlaceData::enableShortChange() const
{
    return isOn("ENABLE_SHORT_CHANGE");
}

bool PlaceData::authEnabled() const
{
    return !isOff("AUTH_ENABLED");
}

QString PlaceData::vk() const
{
    return setting("VK");
}

QString PlaceData::instagram() const
{
    return setting("INSTAGRAM");
}
