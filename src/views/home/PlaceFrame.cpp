/*
 * Switches between the home page's tabs and fills the one that comes into view. A tap only
 * dispatches an event, while new page data and a settled swipe go through `setPage`, which stores
 * the tab, fills it, starts or stops the news strip and then signals.
 */
#include "views/home/PlaceFrame.h"

#include "items/menu/DishOffers.h"
#include "tools/venue/PlaceData.h"

PlaceFrame::PlaceFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                       const Clock &clock, FileManager &files, DishOffers &offers)
    : Page("RootPlace", dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_menu("ROOT_PLACE", dispatcher, place, translates, offers)
    , m_strip(dispatcher, place, translates, files)
    , m_about(dispatcher, place, translates, clock)
    , m_news([this](int row) { return newsAt(row); })
    , m_gallery(dispatcher, place)
{
    connect(&offers, &DishOffers::changed, this, [this] { m_menu.rows()->refresh(); });
}

void PlaceFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);

    QStringList tabs{"RootPlace.menu.title.menu", "RootPlace.menu.title.about", "RootPlace.menu.title.news"};
    // The gallery comes last, so leaving it out keeps the other captions in line with the values
    // of `Tab`.
    if (m_place.gallery()) {
        tabs.append("RootPlace.menu.title.gallery");
    }
    // `exchange` stores the new captions and returns the old ones, so the signal goes out only on
    // a real change.
    if (std::exchange(m_tabs, tabs) != tabs) {
        Q_EMIT tabsChanged();
    }
    setPage(m_page);
}

void PlaceFrame::setPage(int page)
{
    // With three tabs the valid pages are 0 to 2. Before the first page data there are no tabs,
    // and no page is accepted.
    if (page < 0 || page >= m_tabs.size()) {
        return;
    }
    m_page = page;
    fill(page);
    // This reads `m_page`, so it must come after the assignment above.
    runStrip();
    Q_EMIT pageShown();
}

void PlaceFrame::tapTab(int page)
{
    dispatch("ROOT_PLACE", "CHANGE_PAGE", page);
}

void PlaceFrame::fill(int page)
{
    // `m_page` stays as it is here, since a swipe that is still moving may yet return to the old
    // tab.
    switch (page) {
    case Menu:
        m_menu.show("root");
        break;
    case About:
        m_about.show();
        break;
    case News:
        m_news.refresh(m_place.newsAsArray().size());
        break;
    case Gallery:
        m_gallery.show();
        break;
    default:
        break;
    }
}

void PlaceFrame::settleOn(int page)
{
    if (page != m_page) {
        setPage(page);
    }
}

void PlaceFrame::openNews(const QString &newsId)
{
    dispatch("ROOT_PLACE", "OPEN_NEWS", newsId);
}

void PlaceFrame::runStrip()
{
    if (isVisible() && m_page == Menu) {
        m_strip.start();
    } else {
        m_strip.stop();
    }
}

NewsPreview PlaceFrame::newsAt(int row) const
{
    const NewsObject news = m_place.newsAsArray().value(row);
    return {
        .newsId = news.id,
        .title = m_translates.textOrSelf(news.name),
        .picture = m_place.getImageURL(news.dh_preview),
    };
}
