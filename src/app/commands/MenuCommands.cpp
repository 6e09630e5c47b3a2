/*
 * Leads from the venue's page through sections and lists to a dish, and on to news,
 * recommendations and the gallery. Pages are pushed with the id of what they show and a header.
 * The data of the list left behind remembers the row in focus, and a swipe between dishes keeps
 * that row in step.
 */
#include "app/commands/MenuCommands.h"

#include "app/Services.h"
#include "models/Commands.h"
#include "tools/Stores.h"
#include "views/Screens.h"

MenuCommands::MenuCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on<int>("ROOT_PLACE", "CHANGE_PAGE", [this](int tab) { m_screens.RootPlace.setPage(tab); });
    handler.on<ListRowObject>("ROOT_PLACE", "OPEN_SECTION", [this](const ListRowObject &row) { openSection(row.id); });
    handler.on<ListRowObject>("ROOT_PLACE", "OPEN_ITEM", [this](const ListRowObject &row) {
        // A dish that the store doesn't know opens nothing. Its own name serves as the header
        // here, while a dish opened from a list takes over the list's header.
        if (const ElementObject *dish = m_stores.place.getItem(row.id)) {
            m_services.pages.pushFrame(m_screens.RootItem,
                                       {.header = dish->name, .item = row.id, .position = row.position});
        }
    });

    handler.on<ListRowObject>("ROOT_ITEMS", "OPEN_SECTION", [this](const ListRowObject &row) {
        // The tapped row is noted before openSection(), which pushes this same page with the data
        // of another section; afterwards the note would land on the wrong list.
        m_screens.RootItems.frameData().focused = row.position;
        openSection(row.id);
    });
    handler.on<ListRowObject>("ROOT_ITEMS", "OPEN_ITEM", [this](const ListRowObject &row) {
        PageObject &list = m_screens.RootItems.frameData();
        list.focused = row.position;
        m_services.pages.pushFrame(m_screens.RootItem,
                                   {.header = list.header, .item = row.id, .position = row.position});
    });
    handler.on<ListRowObject>("ROOT_ITEM", "SLIDING", [this](const ListRowObject &dish) { rememberDishShown(dish); });

    // Both families share one action, so news opens alike from the page and from the panel.
    for (const char *mType : {"ROOT_PLACE", "NEWS_PANEL"}) {
        handler.on<QString>(mType, "OPEN_NEWS", [this](const QString &id) {
            m_services.pages.pushFrame(m_screens.RootNews, {.header = "RootHeader.title.RootNews", .item = id});
        });
    }
    for (const char *mType : {"RECOMMENDED_IN_LIST", "ROOT_RECOMMENDED"}) {
        handler.on<QString>(mType, "SHOW_IN_DETAILS", [this](const QString &id) {
            m_services.pages.pushFrame(m_screens.RootDetailedItem,
                                       {.header = "RootHeader.title.recommended", .item = id});
        });
    }
    handler.on<QString>("ROOT_GALLERY", "OPEN", [this](const QString &id) { m_screens.RootGallery.setFrameData(id); });
}

// An id with no section still opens the list, with an empty header.
void MenuCommands::openSection(const QString &id)
{
    const SectionObject *section = m_stores.place.getSection(id);
    m_services.pages.pushFrame(m_screens.RootItems, {.header = section ? section->name : QString(), .item = id});
}

void MenuCommands::rememberDishShown(const ListRowObject &dish)
{
    // A swipe may settle after the guest has left the dish.
    FrameStackObject *below = m_services.pages.top();
    if (below && m_services.pages.isCurrent(m_screens.RootItem)) {
        // The top of the stack is the list under the open dish. If the guest opened row 3 and
        // swiped to row 5, the list's focus becomes 5, and the dish page's own data follows, so
        // both speak of the dish last shown.
        below->data.focused = dish.position;
        m_screens.RootItem.frameData().item = dish.id;
        m_screens.RootItem.frameData().position = dish.position;
    }
}
