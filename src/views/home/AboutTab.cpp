/*
 * Presents the venue's data to the about page. The getters read it at each call, and `show` emits
 * the signal that tells QML to read the logo, description and contacts again.
 */
#include "views/home/AboutTab.h"

#include "tools/MainEventDispatcher.h"
#include "tools/venue/PlaceData.h"

AboutTab::AboutTab(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                   const Clock &clock)
    : m_dispatcher(dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_dutyTime(clock, translates)
    , m_infoBlocks([this](int row) { return infoBlockAt(row); })
{
}

QUrl AboutTab::logo() const
{
    return m_place.getImageURL(m_place.logoId());
}

QString AboutTab::description() const
{
    return m_translates.hashToText(m_place.description());
}

QStringList AboutTab::contacts() const
{
    // The order here is the order of the returned list. `contact` dispatches these names
    // unchanged, so they must stay equal to the operations that SERVICE_PANEL takes.
    const std::pair<const char *, bool> all[] = {
        {"CALL", m_place.canCall()}, {"SITE", m_place.canSite()},           {"EMAIL", m_place.canEmail()},
        {"VK", m_place.canVk()},     {"INSTAGRAM", m_place.canInstagram()},
    };
    QStringList operations;
    for (const auto &[operation, possible] : all) {
        if (possible) {
            operations.append(operation);
        }
    }
    return operations;
}

void AboutTab::show()
{
    // The venue's table is handed over only while there are no hours yet; a direct call of
    // `addDutyTime` replaces them at any time.
    if (m_dutyTime.timeIsEmpty()) {
        addDutyTime();
    }
    m_dutyTime.isWorking();
    m_infoBlocks.reset(m_place.infoblocks().size()); // Made anew, they are all collapsed.
    Q_EMIT shown();
}

void AboutTab::addDutyTime()
{
    m_dutyTime.setData(m_place.workTimeTable().value_or(QList<WorkDayObject>()));
}

void AboutTab::contact(const QString &operation)
{
    m_dispatcher.dispatch("SERVICE_PANEL", operation);
}

InfoBlock AboutTab::infoBlockAt(int row) const
{
    // A row out of range gives an empty block, as `value` returns a default record.
    const InfoBlockObject block = m_place.infoblocks().value(row);
    return {.title = m_translates.textOrSelf(block.title), .lines = block.text};
}
