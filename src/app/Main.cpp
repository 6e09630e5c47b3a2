#include "app/Main.h"

namespace {

constexpr double IOS_STATUS_BAR = 40;

} // namespace

Main::Main(const BuildSettings &build, const Platform &platform)
    : m_stores(build, platform)
    , m_look(m_stores.theme, m_stores.translates, m_stores.files)
    , m_screens(m_dispatcher, m_stores)
{
}

// TODO: outline only.
void Main::start() { }

void Main::onSizer(const QSizeF &area)
{
    Settings &settings = m_stores.settings;
    const double top = settings.isIos() ? IOS_STATUS_BAR : 0;
    settings.screenWidth = area.width();
    settings.screenHeight = area.height() - top;
    m_look.setScreen({0, top, settings.screenWidth, settings.screenHeight});
}

bool Main::mobileKeyDownHandler()
{
    return false;
}

void Main::onActivateEvent() { }

void Main::onDeactivateEvent() { }
