/*
 * Builds the side menu with its sub-menu and slides them in and out. recheck makes both row lists
 * anew from the place, the user, m_subMenu and m_disabled, and refreshes the models that read
 * them. A single animation, m_slide, moves either position, for the menu, or subPosition, for the
 * sub-menu, between 0 and 1. When it ends, onSlideFinished looks at where the two stand and hides
 * the frame or drops the sub-menu.
 */
#include "views/shell/SideMenu.h"

#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

namespace {

constexpr int SLIDE_MS = 150;

SideEntry entry(const QString &code, const QString &title, const QString &picture)
{
    return {.code = code, .title = "RootSide.menu.title." + title, .picture = picture};
}

} // namespace

SideMenu::SideMenu(MainEventDispatcher &dispatcher, const PlaceData &place, const User &user)
    : Frame("RootSide", dispatcher)
    , m_place(place)
    , m_user(user)
    , m_entries([this](int row) { return m_layout.value(row); })
    , m_subEntries([this](int row) { return m_subLayout.value(row); })
{
    m_slide.setTargetObject(this);
    m_slide.setDuration(SLIDE_MS);
    connect(&m_slide, &QAbstractAnimation::stateChanged, this, &SideMenu::slidingChanged);
    connect(&m_slide, &QAbstractAnimation::finished, this, &SideMenu::onSlideFinished);
    // Signing in or out changes the picture of the cabinet row and whether it has a sub-menu.
    connect(&user, &User::accountChanged, this, &SideMenu::recheck);
}

bool SideMenu::isSignedIn() const
{
    return m_place.authEnabled() && m_user.isAuthorized();
}

QString SideMenu::personName() const
{
    return m_user.clientName;
}

QString SideMenu::personPhone() const
{
    return m_user.clientId;
}

void SideMenu::show()
{
    // Cleared before recheck, or the sub-menu of the last visit would be built again.
    m_subMenu.clear();
    m_subPosition = 0;
    recheck();
    setVisible(true);
    slide("position", 0, 1);
    Q_EMIT slid();
}

void SideMenu::hide()
{
    // The slide starts from 1, so without this test a hidden menu would run through it too. The
    // frame itself is hidden in onSlideFinished, once the slide has ended.
    if (isVisible()) {
        slide("position", 1, 0);
    }
}

void SideMenu::recheck()
{
    // Both lists are replaced before the refreshes, because the models take their rows from them.
    m_layout = createLayout();
    m_subLayout = createSubLayout();
    m_entries.refresh(m_layout.size());
    m_subEntries.refresh(m_subLayout.size());
    Q_EMIT personChanged();
}

void SideMenu::enableButton(const QString &code, bool on)
{
    // Other codes cannot be switched off; a request to do so changes nothing.
    static const QStringList switchable{"CABINET", "HOME", "BASKET", "CALL", "EMAIL", "SITE", "VK", "APP"};
    if (on) {
        m_disabled.remove(code);
    } else if (switchable.contains(code)) {
        m_disabled.insert(code);
    }
    recheck();
}

void SideMenu::choose(const QString &code)
{
    // The second tap of a double tap lands on a menu that is leaving.
    if (isSlidingOut()) {
        return;
    }
    if (code == u"COMPANY" || (code == u"CABINET" && isSignedIn())) {
        m_subMenu = code;
        // The slide below takes the place of an opening slide that may still run. Stopped at 0.4,
        // the menu would stay there, so it is set fully open first.
        m_position = 1;
        recheck();
        slide("subPosition", 0, 1);
    } else {
        dispatch("ROOT_SIDE", code);
        hide();
    }
}

void SideMenu::closeSubMenu()
{
    if (!isSlidingOut()) {
        // Starting from the present value avoids a jump: a sub-menu caught at 0.6 while opening
        // goes back from 0.6.
        slide("subPosition", m_subPosition, 0);
    }
}

QList<SideEntry> SideMenu::createLayout() const
{
    // Pairs each row with whether this place offers it; the order here is the order in the menu.
    const std::pair<bool, SideEntry> candidates[] = {
        {m_place.authEnabled(), entry("CABINET", "cabinet", isSignedIn() ? "menuCabinetAuth" : "menuCabinet")},
        {true, entry("HOME", "main", "menuHome")},
        {true, entry("BASKET", "basket", "menuBasket")},
        {m_place.canSite(), entry("SITE", "site", "menuSite")},
        {m_place.canCall(), entry("CALL", "call", "menuCall")},
        {m_place.canEmail(), entry("EMAIL", "email", "menuEmail")},
        {m_place.canVk(), entry("VK", "vk", "menuVk")},
        {m_place.canInstagram(), entry("INSTAGRAM", "instagram", "menuInstagram")},
        {true, entry("COMPANY", "company", "menuCompany")},
    };
    QList<SideEntry> layout;
    // Each pair is copied, since the array is const and the row is still to be filled in.
    for (auto [offered, row] : candidates) {
        if (offered) {
            // The same condition as in choose; the two must change together, or a row would
            // promise a sub-menu that a tap does not open.
            row.hasSubMenu = row.code == u"COMPANY" || (row.code == u"CABINET" && isSignedIn());
            row.open = row.code == m_subMenu;
            row.enabled = !m_disabled.contains(row.code);
            layout.append(row);
        }
    }
    // The list is not empty here, as HOME, BASKET and COMPANY are added for every place.
    layout.last().separator = false;
    return layout;
}

QList<SideEntry> SideMenu::createSubLayout() const
{
    if (m_subMenu == u"CABINET") {
        return {
            entry("SHOW_MY_ORDERS", "myOrders", "menuOrders"),
            entry("SHOW_MY_ADDRESSES", "myAddresses", "menuAddresses"),
            entry("SHOW_MY_FAVORITIES", "myFavorites", "menuFavorities"),
            entry("QUIT_FROM_CABINET", "authOut", "menuAuthQuit"),
        };
    }
    QList<SideEntry> layout;
    if (m_subMenu == u"COMPANY") {
        if (m_place.alfaBankEnabled()) {
            layout = {
                entry("ALFA_PAY", "alfaPay", "menuAlfaPay"),
                entry("ALFA_CONFIDENCE", "alfaConfidence", "menuAlfaConfidence"),
                entry("ALFA_RETURN", "alfaReturn", "menuAlfaReturn"),
            };
        }
        layout.append(entry("APP", "app", "menuApp"));
        // APP is the one sub-menu row that enableButton can switch off, so it alone is checked.
        layout.last().enabled = !m_disabled.contains("APP");
        layout.last().separator = false;
    }
    return layout;
}

/// Takes the place of the slide in progress.
void SideMenu::slide(const char *property, double from, double to)
{
    // A stopped animation does not emit finished, so onSlideFinished is not called for the slide
    // cut short.
    m_slide.stop();
    m_slide.setPropertyName(property);
    m_slide.setStartValue(from);
    m_slide.setEndValue(to);
    m_slide.start();
}

bool SideMenu::isSlidingOut() const
{
    // The property name matters, because a closing sub-menu also slides to 0 and must not block
    // taps.
    return isSliding() && m_slide.propertyName() == "position" && m_slide.endValue() == 0;
}

void SideMenu::onSlideFinished()
{
    // The sub-menu keeps its rows until it has slid away. The end of the opening slide also
    // reaches the second branch, with m_subMenu already empty.
    if (m_position == 0) {
        setVisible(false);
    } else if (m_subPosition == 0) {
        m_subMenu.clear();
        recheck();
    }
}
