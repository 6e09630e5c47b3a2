/*
 * Checks which buttons the header offers on a page and what the side menu shows and opens, for
 * guests who are signed in or not and for a venue with few contacts. The visible parts are
 * gathered by shownOf() into one string, so a single comparison covers both what must show and
 * what must not. Signing in is done by writing to the user store, and links are read back from the
 * platform's opener.
 */
#include "support/ui/Journey.h"

#include <QJsonArray>

#include <tuple>

namespace {

/// Those of the names that show below `parent`, joined by blanks.
QString shownOf(const Journey &guest, const QString &parent, QStringList names)
{
    // Names keep the order in which they were passed, not their order on screen, so expected
    // strings must follow the caller's list. The list is taken by value, so removing from it
    // leaves the caller's copy alone.
    names.removeIf([&](const QString &name) { return !guest.shows(parent + '/' + name); });
    return names.join(' ');
}

QString headerButtons(const Journey &guest)
{
    return shownOf(guest, "RootHeader", {"back", "options", "basket", "bucket"});
}

void signIn(Journey &guest, const QString &name)
{
    User &user = guest.stores().user;
    user.clientName = name;
    user.clientId = "9990000010";
    user.setAuthorized(true);
}

} // namespace

class HeaderAndSideMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerButtonsFollowThePage()
    {
        Journey guest;
        guest.start();
        QCOMPARE(headerButtons(guest), "options basket");
        QCOMPARE(guest.text("RootHeader"), "");

        guest.tap("RootHeader/basket");
        guest.see("RootHeader/title", "Корзина");
        // The basket is still empty here, so there is no bucket button. It appears further down,
        // once the basket holds a dish.
        QCOMPARE(headerButtons(guest), "back options");
        // The title keeps clear of where the clear-basket button would be.
        QVERIFY(!guest.screens().RootHeader.isTitleWide());
        guest.tap("RootHeader/back");

        guest.openSection("soups");
        // The basket was empty, so 12600 for 30 portions comes to 420 apiece.
        guest.putInBasket("borscht", 30);
        guest.see("RootHeader/sum", "12600 ₽");
        QCOMPARE(headerButtons(guest), "back options basket");
        guest.screenshot("header");

        guest.tap("RootHeader/basket");
        QCOMPARE(headerButtons(guest), "back options bucket");
        // The bucket asks before it clears anything.
        guest.tap("RootHeader/bucket");
        guest.see("RootAlert/message", "очистить корзину");
        guest.screenshot("header-bucket");

        const std::tuple<QString, QString, bool> others[] = {
            {"RootOrder", "back options", true},
            {"RootApp", "back options", true},
            {"RootSearch", "back", false},
            {"RootPay", "options", false},
        };
        // No page is opened in this loop. The header gets just a title key, such as
        // "RootHeader.title.RootPay", and its buttons and title width must follow from that.
        for (const auto &[page, buttons, wideTitle] : others) {
            guest.screens().RootHeader.setTitle("RootHeader.title." + page);
            QCOMPARE(headerButtons(guest), buttons);
            QCOMPARE(guest.screens().RootHeader.isTitleWide(), wideTitle);
        }
    }

    void sideMenuOpensTheVenuesLinks()
    {
        Journey guest;
        guest.start();
        for (const char *code : {"SITE", "CALL", "EMAIL", "VK", "INSTAGRAM"}) {
            // A link closes the menu, so it has to be opened again for the next one.
            guest.tap("RootHeader/options");
            guest.tap(QString("RootSide/") + code);
            guest.seeNo("RootSide");
        }
        // Joining the addresses in the order they were opened lets one pattern check the kinds of
        // link and their order together.
        const QString opened = QUrl::toStringList(guest.platform.opener.opened).join(' ');
        QVERIFY2(opened.contains(QRegularExpression("^https://tmin.* tel:.* mailto:.*//vk.*//instagram")),
                 qPrintable(opened));

        guest.tap("RootHeader/options");
        guest.tapAt("RootSide/backdrop", {0.9, 0.5});
        guest.seeNo("RootSide");
    }

    void subMenus()
    {
        Journey guest;
        guest.start();
        guest.tap("RootHeader/options");
        guest.screenshot("side-menu");
        QVERIFY(!guest.shows("RootSide/person"));
        guest.tap("RootSide/COMPANY");
        guest.see("RootSide/ALFA_RETURN");
        guest.screenshot("side-menu-company");

        // The strip of icons only closes the sub-menu.
        guest.tap("RootSide/BASKET");
        guest.seeNo("RootSide/APP");
        QVERIFY(!guest.screens().RootBasket.isVisible());

        // The guest signs in while the menu is open, and the person line must appear without
        // reopening it. An empty name is replaced by a general word above the id.
        signIn(guest, "");
        guest.see("RootSide/person", "Пользователь\n9990000010");
        guest.screenshot("side-menu-signed-in");
        guest.tap("RootSide/CABINET");
        guest.see("RootSide/SHOW_MY_ORDERS");
        QVERIFY(!guest.shows("RootSide/APP"));
        guest.screenshot("side-menu-cabinet");
        guest.tap("RootSide/QUIT_FROM_CABINET");
        guest.seeNo("RootSide");

        // Quitting has signed the guest out: the person and the orders are gone, and the cabinet
        // entry now leads to RootAuth instead of a sub-menu.
        guest.tap("RootHeader/options");
        QCOMPARE(shownOf(guest, "RootSide", {"person", "SHOW_MY_ORDERS"}), "");
        guest.tap("RootSide/CABINET");
        guest.see("RootAuth");
    }

    void sideMenuOfAPlainVenue()
    {
        Journey guest;
        // The venue is changed ahead of start(), so the app comes up with these settings. The
        // contacts are emptied here, not removed.
        for (const char *contact : {"phone", "site", "email"}) {
            guest.server.venue().setValue({"modules", "B", "data", contact}, "");
        }
        guest.server.setVenueSetting("VK", "");
        guest.server.setVenueSetting("INSTAGRAM", "");
        guest.server.setVenueSetting("AUTH_ENABLED", "N");
        guest.server.venue().setValue({"paysystemsDataNew"}, QJsonArray{QJsonObject{{"id", 1}}});
        guest.start();
        // The guest is signed in on purpose: with AUTH_ENABLED at "N", neither the person nor the
        // cabinet may show even then.
        signIn(guest, "Анна");
        guest.tap("RootHeader/options");
        guest.tap("RootSide/COMPANY");
        guest.see("RootSide/APP");
        const QStringList all{"person", "CABINET", "HOME",      "BASKET",  "SITE",     "CALL",
                              "EMAIL",  "VK",      "INSTAGRAM", "COMPANY", "ALFA_PAY", "APP"};
        // The comparison below looks once and does not retry, so the menu must have come to rest
        // first.
        guest.waitFor([&] { return !guest.screens().RootSide.isSliding(); }, "the slide");
        QCOMPARE(shownOf(guest, "RootSide", all), "HOME BASKET COMPANY APP");
    }
};

JOURNEY_MAIN(HeaderAndSideMenuTest)
#include "HeaderAndSideMenuTest.moc"
