/*
 * Stores push tokens by device and serves notification messages by id. The constructor fills in
 * the first messages through setMessage(), which can later replace them or add others. Pictures
 * are stored with a placeholder for the server's address, and it is resolved only when a message
 * is asked for.
 */
#include "server/services/PushMessageService.h"

#include "server/content/Package.h"

PushMessageService::PushMessageService(const Package &venue)
    : m_venue(venue)
{
    // VENUE_PLACE_ID has to be a string literal, since the compiler joins it with its neighbours
    // into one path. The venue is not asked to resolve anything yet.
    setMessage("1",
               {{"title", "Новое в меню"},
                {"text", "Мы обновили меню к новому сезону. Загляните и выберите что-нибудь к ужину!"},
                {"btnTitle", "Посмотреть"},
                {"imgUrl", "{{BASE}}/pictures/" VENUE_PLACE_ID "/push.jpg"}});
    setMessage("2",
               {{"title", "Курьер уже в пути"},
                {"text", "Заказ будет у вас через двадцать минут. Приятного аппетита!"},
                {"btnTitle", "Хорошо"}});
    setMessage("3",
               {{"title", "Как мы работаем в праздники"},
                {"text",
                 "Дорогие гости!\n\n"
                 "В праздничные дни кухня работает как обычно, но заказов бывает втрое больше, и курьер может "
                 "задержаться. Если ждёте гостей к определённому часу, оформите заказ заранее.\n\n"
                 "Большие заказы, от десяти персон, мы просим делать накануне: так повара успеют поставить тесто "
                 "и всё приготовить без спешки.\n\n"
                 "Самый быстрый способ получить ужин в эти дни — забрать его самому. Выберите самовывоз и удобное "
                 "время, и заказ будет ждать вас горячим.\n\n"
                 "Спасибо, что вы с нами. Хороших праздников!"},
                {"btnTitle", "Понятно"}});
}

Methods PushMessageService::methods()
{
    return {{"saveUserToken", std::bind_front(&PushMessageService::saveToken, this)},
            {"getPushMessageData", std::bind_front(&PushMessageService::message, this)}};
}

Answer PushMessageService::saveToken(const Call &call)
{
    if (call.text("token").isEmpty()) {
        return Answer::error("pms_301");
    }
    // A device that sends a new token replaces its old one, so there is one token for each device
    // id.
    m_tokens.insert(call.text("deviceId"), call.text("token"));
    return Answer::success("pms_300");
}

Answer PushMessageService::message(const Call &call) const
{
    if (!m_messages.contains(call.text("pushId"))) {
        return Answer::error("pms_401");
    }
    // This is a copy, so the stored message keeps its placeholder for the next request.
    QJsonObject found = m_messages.value(call.text("pushId"));
    // Without this check, insert() would add an imgUrl to messages that have no picture, such as
    // "2" and "3".
    if (found.contains("imgUrl")) {
        found.insert("imgUrl", QString(m_venue.resolved(found.value("imgUrl").toString().toUtf8())));
    }
    return Answer::success("pms_400", found);
}
