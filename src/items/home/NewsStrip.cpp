/*
 * Rotates through a short list of news previews on a timer. The first start() fills the list and
 * requests the pictures; later calls reuse the list and resume at the current item. The timer
 * moves the index on, and changed() makes the view read the current and next items again.
 */
#include "items/home/NewsStrip.h"

#include "tools/MainEventDispatcher.h"
#include "tools/storage/FileManager.h"
#include "tools/venue/PlaceData.h"

namespace {

constexpr int MAX_NEWS = 15;
constexpr std::chrono::seconds TURN_INTERVAL(3);

} // namespace

NewsStrip::NewsStrip(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                     FileManager &files)
    : m_dispatcher(dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_files(files)
{
    connect(&m_turnTimer, &QTimer::timeout, this, [this] {
        m_current = nextIndex();
        Q_EMIT changed();
    });
}

NewsStrip::~NewsStrip()
{
    // The strip registered itself as a waiter for its pictures, so it must withdraw before it is
    // gone.
    m_files.removeWaiter(*this);
}

void NewsStrip::start()
{
    if (m_news.isEmpty()) {
        takeNews();
    }
    // A single item has nothing to turn to.
    if (count() > 1) {
        m_turnTimer.start(TURN_INTERVAL);
    }
}

void NewsStrip::open()
{
    if (!m_news.isEmpty()) {
        m_dispatcher.dispatch("NEWS_PANEL", "OPEN_NEWS", current().newsId);
    }
}

void NewsStrip::takeNews()
{
    for (const NewsObject &news : m_place.newsAsArray().mid(0, MAX_NEWS)) {
        const QString picture = m_place.getImageURL(news.dh_preview);
        m_news.append({.newsId = news.id, .title = m_translates.hashToText(news.name), .picture = picture});
        // An item without a picture stays in the strip but starts no download.
        if (!picture.isEmpty()) {
            m_files.addSource(picture, *this);
        }
    }
    Q_EMIT changed();
}
