/*
 * Checks how a theme that starts with built-in data takes in partial JSON. setData() merges new
 * data over what is there, the lookups then read by dotted path, and changed() is emitted when the
 * data really differs. Merging has several depths, and a lookup can find a value even where the
 * merged data has none.
 */
#include "tools/look/Theme.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

void merge(Theme &theme, const QByteArray &json)
{
    // Text that is not a JSON object becomes an empty object here, so a typing slip in a test's
    // JSON would merge nothing and raise no error.
    theme.setData(QJsonDocument::fromJson(json).object());
}

} // namespace

class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInThemeIsThereFromTheStart()
    {
        const Theme theme;
        QCOMPARE(theme.name(), "lomvesta");
        QCOMPARE(theme.version(), 1);
        QCOMPARE(theme.color("RootPlace.dutyTime.opened"), QColor(0x3a, 0xaa, 0x35));
        QVERIFY(theme.hasColor("orderStatus.ORDER_STATUS_IN_PROGRESS")); // Black is a colour too.
        QCOMPARE(theme.getValueByPath("fontSize.main"), 38);
        // The path runs on past a colour, which has nothing beneath it; the answer is null.
        QVERIFY(theme.getValueByPath("colors.main.bg.further").isNull());
    }

    // Keys merge one by one inside a component such as RootAlert, so its fontTitle survives a new
    // bg. A nested style such as RootItems.item is replaced as a whole. A component that is no
    // object, like the 7 for RootPay, leaves the old one in place.
    void coloursMergeKeyByKeyAndStylesWhole()
    {
        Theme theme;
        const QColor title = theme.color("RootAlert.fontTitle");
        const QColor button = theme.color("RootItems.item.button.bg");
        merge(theme, R"({"colors": {"RootAlert": {"bg": "0x303030"}, "RootItems": {"item": {"bg": "0x010203"}},
                                    "Extra": {"bg": "0x0000FF"}, "RootPay": 7}})");
        QCOMPARE(theme.color("RootAlert.bg"), QColor(0x303030));
        QCOMPARE(theme.color("RootAlert.fontTitle"), title);
        QCOMPARE(theme.color("Extra.bg"), Qt::blue);
        QVERIFY(theme.hasColor("RootPay.bg"));

        QCOMPARE(theme.color("RootItems.item.fontPrice"), Qt::black);
        // hasColor() and color() part ways here: the button's colour went with the replaced style,
        // yet color() still returns the former one.
        QVERIFY(!theme.hasColor("RootItems.item.button.bg"));
        QCOMPARE(theme.color("RootItems.item.button.bg"), button);
    }

    void everythingElseIsReplacedWhole()
    {
        Theme theme;
        merge(theme, R"({"version": "7.9", "images": {"bg": "a.png"}, "fontSize": {"main": "40", "big": []},
                         "alpha": {"side": 0}, "colors": null})");
        // Numbers may come as text, and the version is cut to its whole part: "7.9" gives 7.
        QCOMPARE(theme.version(), 7);
        QCOMPARE(theme.name(), "lomvesta");
        QCOMPARE(theme.images("bg"), "a.png");
        // The new images replaced the old set, and a name missing from it gives an empty string.
        // Font sizes and alphas do have values to fall back on: the unusable "big" gives 44 and
        // the missing sectionTitle 0.6.
        QCOMPARE(theme.images("menuHome"), "");
        QCOMPARE(theme.fontSize("main"), 40);
        QCOMPARE(theme.fontSize("big"), 44);
        // Zero is a real value and must not be taken for a missing one.
        QCOMPARE(theme.alpha("side"), 0);
        QCOMPARE(theme.alpha("sectionTitle"), 0.6);
        QCOMPARE(theme.color("main.bg"), Qt::white);
    }

    void notifiesOnlyOfRealChanges()
    {
        Theme theme;
        QSignalSpy changes(&theme, &Theme::changed);
        // Of these three merges just the second changes something: the first gives back the
        // theme's own data, the third repeats version 2.
        theme.setData(theme.data());
        merge(theme, R"({"version": 2})");
        merge(theme, R"({"version": 2})");
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ThemeTest)
#include "ThemeTest.moc"
