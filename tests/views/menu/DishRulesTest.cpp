/*
 * Checks the rules of ordering a dish: how many of an option a tap may add, whether the price
 * shown in the dialog equals what reaches the basket, and what the variant chooser and the dish
 * pages show and send. ModifierChoice is tried by itself. The rest goes through Rig, which loads a
 * menu, builds the stores and frames on it and records the commands that they put on the
 * dispatcher; a test acts on a frame and then looks at its state and at that record.
 */
#include "items/menu/DishOffers.h"
#include "models/Commands.h"
#include "support/LoadedVenue.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "views/menu/ItemFrame.h"
#include "views/menu/ModifiersFrame.h"
#include "views/menu/SplitFrame.h"

#include <QTest>

namespace {

const QByteArray MENU = R"({
    "settings": {"MODE_DRULIO_HALL_ENABLE_GROUPING_BY_NAME": "Y", "MODE_DRULIO_HALL_GROUPING_BY_NAME_SPLITTER": "/",
                 "MODE_DRULIO_HALL_ENABLE_WEIGHT": "Y"},
    "translates": {"ru_RU": {"tea": "Чай/0,3", "pot": "Чай/1 л", "plain": "Суп", "sides": "Гарнир", "try": "К чаю",
        "RootItems.label.title.recommended": "Советуем",
        "RootMessenger.text.fillModifiers": "[%MODIFIER_NAME%]: [%COUNT%]"}},
    "modules": {"C": {
        "sections": {
            "all": {"elementsAsArray": ["tea", "gone", "soup", "pizza", "lone", "half", "soup"]},
            "sauces": {"elementsAsArray": ["a", "b"]},
            "sides": {"name": "sides", "elementsAsArray": ["b"]}},
        "elements": {
            "tea": {"section_id": "all", "name": "tea", "price": 100, "weight": 250.7, "multiple": ["tea", "pot"],
                    "recomItem": "soup", "recomDescription": "try"},
            "pot": {"section_id": "all", "name": "pot", "price": 99.5, "recomItem": "pizza"},
            "soup": {"section_id": "all", "name": "plain", "weight": 300, "energyAmount": 25.50 , "recomItem": "gone"},
            "pizza": {"section_id": "all", "name": "tea", "oldPrice": 9, "multiple": ["gone", "pot", "stew"]},
            "lone": {"section_id": "all", "name": "plain", "weight": 5, "energyAmount": "7.0", "multiple": ["lone"]},
            "half": {"section_id": "all", "name": "tea", "multiple": ["half", "gone"]},
            "stray": {"section_id": "gone", "multiple": []},
            "stew": {"price": 150},
            "a": {"price": 30}, "b": {"price": 12.5}, "outsider": {"price": 7}, "free": {}}}},
    "modifier": {"stew": TREE}})";

/// The stores and the frames under test, with the commands that they send.
struct Rig : LoadedVenue {
    explicit Rig(const QByteArray &treeOfStew = "[]")
        : LoadedVenue(QByteArray(MENU).replace("TREE", treeOfStew))
    {
        QObject::connect(&dispatcher, &MainEventDispatcher::command,
                         [this](const MainEvent &event) { sent.append(event); });
    }

    DishPages &open(const QString &dishId, std::optional<int> position = {})
    {
        screen.setFrameData({.item = dishId, .position = position});
        screen.setVisible(true);
        return *screen.pages();
    }

    // Declared first and so destroyed last, after the dispatcher whose commands are appended to
    // it. The stores below come before the frames that are built on them.
    QList<MainEvent> sent;
    MainEventDispatcher dispatcher;
    BasketData basket{place};
    User user{place, basket};
    DishOffers offers{dispatcher, place, texts, basket, user};
    ItemFrame screen{dispatcher, place, texts, user, offers};
    ModifiersFrame dialog{dispatcher, place, texts};
    SplitFrame chooser{dispatcher, place, offers};
};

template<typename Record>
Record recordAt(const RecordModel *model, int row)
{
    return model->data(model->index(row), Qt::UserRole).value<Record>();
}

using Limits = QList<std::pair<int, int>>;
using Numbers = QList<int>;

} // namespace

class DishRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tapsKeepToTheLimits_data()
    {
        QTest::addColumn<int>("groupMax");
        QTest::addColumn<Limits>("options"); // Minimum and maximum.
        QTest::addColumn<QString>("steps"); // A letter taps an option, a digit is the selector's answer.
        QTest::addColumn<Numbers>("counts");
        QTest::addColumn<QString>("outcome"); // Of the last tap.

        // A maximum of 1 makes the group a radio: a tap moves the choice, whatever the options'
        // own limits say. Here a gives up its minimum of 1 and b is taken despite its maximum of
        // 0.
        QTest::newRow("radio leaves its preset") << 1 << Limits{{1, 1}, {0, 0}} << "b" << Numbers{0, 1} << "";
        QTest::newRow("radio stays chosen") << 1 << Limits{{0, 5}, {0, 5}} << "aa" << Numbers{1, 0} << "";
        // Options start at their minimum, so 3 of 4 are taken. With room for one more the tap
        // counts at once and asks for no number.
        QTest::newRow("room for one") << 4 << Limits{{3, 3}, {0, 5}} << "b" << Numbers{3, 1} << "";
        // The offered range ends at the smaller of the option's maximum and the room left: min(5,
        // 4 - 1) gives 0..3. The count stays 0 until an answer comes.
        QTest::newRow("room bounds the count") << 4 << Limits{{1, 1}, {0, 5}} << "b" << Numbers{1, 0} << "0..3";
        QTest::newRow("option bounds the count") << 9 << Limits{{0, 2}} << "a2" << Numbers{2} << "0..2";
        QTest::newRow("full") << 2 << Limits{{0, 2}, {0, 2}} << "a2b" << Numbers{2, 0} << "full";
        // Zero is not read as unlimited; the group counts as full from the start.
        QTest::newRow("no maximum") << 0 << Limits{{0, 2}} << "a" << Numbers{0} << "full";
        QTest::newRow("unchosen again") << 4 << Limits{{0, 3}} << "a3a" << Numbers{0} << "";
        // With a minimum above 0 a second tap asks again, where the row above clears the option.
        // The room is 6 - 1 = 5, and the answer 0 is below 2, so the count stays 3.
        QTest::newRow("minimum holds") << 6 << Limits{{2, 5}, {1, 1}} << "a3a0" << Numbers{3, 1} << "2..5";
        QTest::newRow("answer without a tap") << 4 << Limits{{0, 3}} << "2" << Numbers{0} << "";
        QTest::newRow("no such row") << 4 << Limits{{0, 3}} << "c2" << Numbers{0} << "";
    }

    void tapsKeepToTheLimits()
    {
        QFETCH(int, groupMax);
        QFETCH(Limits, options);
        QFETCH(QString, steps);
        ModifierGroupObject group{.maxAmount = groupMax};
        for (const auto &[min, max] : options) {
            group.children.append({.minAmount = min, .maxAmount = max});
        }

        ModifierChoice choice({group});
        ModifierChoice::Outcome last;
        for (const QChar step : steps) {
            if (step.isDigit()) {
                choice.setSelectedCount(step.digitValue());
            } else {
                last = choice.tap(0, step.unicode() - 'a');
            }
        }

        Numbers counts;
        for (const ModifierOptionObject &option : choice.groups().first().children) {
            counts.append(option.count);
        }
        QTEST(counts, "counts");
        const auto bounds = last.askForCount;
        QTEST(bounds ? QString("%1..%2").arg(bounds->min).arg(bounds->max) : QString(last.groupIsFull ? "full" : ""),
              "outcome");
    }

    void whatIsChargedIsWhatIsSent_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("options");
        QTest::addColumn<double>("unitPrice");

        QTest::newRow("no options") << "[]"
                                    << "" << 150.0;
        // Two of a at 30 on top of the dish's 150 make 210. An option outside a group is sent with
        // an empty group id, hence the leading slash.
        QTest::newRow("single option in upper case") << R"([{"id": "a", "modifierType": "SIMPLE", "minAmount": 2}])"
                                                     << "/a*2" << 210.0;
        QTest::newRow("child that the group's section lacks")
            << R"([{"id": "sauces", "children": [{"id": "outsider", "minAmount": 1}]}])"
            << "sauces/outsider*1" << 157.0;
        QTest::newRow("one option in two groups") << R"([{"id": "sauces", "children": [{"id": "b", "minAmount": 2}]},
                                                         {"id": "sides", "children": [{"id": "b", "minAmount": 1}]}])"
                                                  << "sauces/b*2 sides/b*1" << 187.5;
        // The same ungrouped option given twice is sent as one entry with the counts added, 1 + 2,
        // so 150 + 3 * 30 = 240.
        QTest::newRow("one branch twice") << R"([{"id": "a", "modifierType": "simple", "minAmount": 1},
                                                 {"id": "a", "modifierType": "simple", "minAmount": 2}])"
                                          << "/a*3" << 240.0;
        QTest::newRow("negative minimum") << R"([{"id": "sauces", "children": [{"id": "a", "minAmount": -2}]}])"
                                          << "" << 150.0;
        QTest::newRow("optional group left short") << R"([{"id": "sauces", "minAmount": 2}])"
                                                   << "" << 150.0;
    }

    void whatIsChargedIsWhatIsSent()
    {
        QFETCH(QString, tree);
        QFETCH(double, unitPrice);
        Rig rig(tree.toUtf8());
        rig.dialog.setFrameData({.id = "stew", .price = 15'000, .count = 2});
        // Twice the unit price is whole in every row, such as 375 for 187.5, so QString::number()
        // writes it as the dialog does. It would not add the second digit that a price like 12.50
        // is shown with.
        QCOMPARE(rig.dialog.price(), QString::number(2 * unitPrice));
        rig.dialog.confirm();
        QCOMPARE(rig.sent.size(), 1);
        // The recorded entry is put in the basket by hand, so price and options are compared after
        // the whole way from dialog to order.
        rig.basket.addElement(rig.sent.first().value.value<BasketEntry>());

        const OrderProductObject product = rig.basket.products().value(0);
        QStringList options;
        for (const ModifierEntryObject &option : product.modifiers) {
            options.append(QString("%1/%2*%3").arg(option.groupId.text, option.id.text).arg(option.amount));
        }
        QTEST(options.join(' '), "options");
        QCOMPARE(product.price, Json::kopecks(unitPrice));
        QCOMPARE(product.amount, 2);
    }

    void shortGroupsAreMarkedAndTheLastIsNamed()
    {
        Rig rig(R"([{"id": "sauces", "required": "1", "minAmount": 1, "maxAmount": 1},
                    {"id": "sides", "required": 1, "minAmount": 2, "maxAmount": 3},
                    {"id": "free", "modifierType": "simple", "maxAmount": 1}])");
        const auto box = [&rig](int index) { return recordAt<OptionGroup>(rig.dialog.boxes(), index); };
        const auto price = [&box](int index) { return box(index).rows.first().value<OptionRow>().price; };
        rig.dialog.setFrameData({.id = "stew", .price = 15'000});

        rig.dialog.confirm();
        // Both required groups are short and get marked, but the message names the last one, with
        // its minimum as the count.
        QCOMPARE(rig.sent.takeLast().value.toString(), "Гарнир: 2");
        QVERIFY(rig.dialog.isVisible() && box(0).error && box(1).error && !box(2).error);
        QCOMPARE(price(1), "12.50");
        QCOMPARE(price(2), "");

        rig.dialog.tap(1, 0);
        rig.dialog.setSelectedCount(2);
        QVERIFY(box(0).error && !box(1).error);
        // The row shows the price for the chosen count, 2 * 12.50, and the group's mark goes as
        // soon as its minimum is met, without another confirm().
        QCOMPARE(price(1), "25");

        rig.sent.clear();
        // Of the required groups just sauces is short now, and it has no name. With a text made of
        // the name alone the message comes out empty, and an empty message is not sent.
        rig.texts.setData(Translates::Table{{"ru_RU", {{"RootMessenger.text.fillModifiers", "[%MODIFIER_NAME%]"}}}});
        rig.dialog.confirm();
        QVERIFY(rig.sent.isEmpty());

        rig.dialog.setFrameData({.id = "stew", .price = 15'000});
        QVERIFY(!box(0).error);
        QCOMPARE(rig.dialog.price(), "150");
    }

    void theChooserSkipsUnknownVariants()
    {
        Rig rig;
        rig.chooser.setFrameData("pizza");
        QCOMPARE(rig.chooser.rows()->count(), 2);
        // The count starts at 1 and does not go below it, so one minus and two plus give 3. The
        // first known variant, pot at 99.50, is chosen: 3 * 99.50 = 298.50.
        rig.chooser.minus();
        rig.chooser.plus();
        rig.chooser.plus();
        QCOMPARE(rig.chooser.price(), "298.50");
        rig.chooser.add();
        QCOMPARE(rig.sent.last().operation, "PLUS");
        QCOMPARE(rig.sent.takeLast().value.value<BasketEntry>().count, 3);

        // Stray has an empty list of variants, so there is nothing to add; the chooser stays open
        // and sends nothing.
        rig.chooser.setFrameData("stray");
        rig.chooser.add();
        QVERIFY(rig.sent.isEmpty() && rig.chooser.isVisible());
    }

    void pages_data()
    {
        QTest::addColumn<QString>("dish");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown"); // Dish, its panel's name, the second panel's, weight, calories, old price.
        QTest::addColumn<QString>("command");

        // The weight loses its fraction without rounding, 250.7 to 250, and gets "от" when the
        // dish lists variants, be it a single one as for lone.
        QTest::newRow("two variants") << "tea" << 0 << "tea|0,3|1 л|Вес от: 250 гр||"
                                      << "PLUS";
        QTest::newRow("plain") << "soup" << 1 << "soup|||Вес: 300 гр|25.50|"
                               << "PLUS";
        // Three variants are listed, so the page names no panels and adding sends SHOW instead of
        // PLUS, even though one of the three is unknown.
        QTest::newRow("three variants") << "pizza" << 2 << "pizza|||||"
                                        << "SHOW";
        QTest::newRow("one variant, no splitter") << "lone" << 3 << "lone|||Вес от: 5 гр|7.0|"
                                                  << "PLUS";
        QTest::newRow("unknown second variant") << "half" << 4 << "half|0,3||||"
                                                << "PLUS";
        // Pot has a section but is not in that section's list, so the screen opens on the first
        // page, tea. Stray, whose section does not exist, gets a page of its own.
        QTest::newRow("not in its section's list") << "pot" << 0 << "tea|0,3|1 л|Вес от: 250 гр||"
                                                   << "PLUS";
        QTest::newRow("no section") << "stray" << 0 << "stray|||||"
                                    << "PLUS";
        QTest::newRow("no dish") << "gone" << 0 << "|||||"
                                 << "";
    }

    void pages()
    {
        QFETCH(QString, dish);
        Rig rig;
        DishPages &pages = rig.open(dish);
        QTEST(pages.currentIndex(), "position");

        const DishDetails page = pages.detailsAt(pages.currentIndex());
        const QStringList shown{page.offer.dishId, page.variant,  page.secondVariant,
                                page.weight,       page.calories, page.offer.oldPrice};
        QTEST(shown.join('|'), "shown");
        pages.add(pages.currentIndex(), DishPages::OwnPanel);
        QTEST(rig.sent.value(0).operation, "command");
    }

    void opensAtTheEntryThatStandsForTheDish_data()
    {
        QTest::addColumn<std::optional<int>>("position");
        QTest::addColumn<int>("opened");
        // Soup stands at 1 and 5. A position is followed if it holds the asked dish; otherwise, as
        // with 3 (lone) or 6 (past the end), the first entry of the dish is opened.
        QTest::newRow("the second entry") << std::optional(5) << 5;
        QTest::newRow("the first entry") << std::optional(1) << 1;
        QTest::newRow("none") << std::optional<int>() << 1;
        QTest::newRow("another dish's") << std::optional(3) << 1;
        QTest::newRow("beyond the list") << std::optional(6) << 1;
    }

    void opensAtTheEntryThatStandsForTheDish()
    {
        QFETCH(std::optional<int>, position);
        Rig rig;
        QTEST(rig.open("soup", position).currentIndex(), "opened");
    }

    void aCardLastsWhileItsPageIsNear()
    {
        Rig rig;
        DishPages &pages = rig.open("tea");
        pages.add(0, DishPages::OwnPanel);
        QCOMPARE(pages.detailsAt(0).recommendedHeading, "К чаю");
        // The second panel is pot, which recommends pizza and has no description, so the general
        // heading appears.
        pages.add(0, DishPages::SecondPanel);
        QCOMPARE(pages.detailsAt(0).recommended.dishId, "pizza");
        QCOMPARE(pages.detailsAt(0).recommendedHeading, "Советуем");
        // Soup recommends a dish that the menu lacks, so adding it brings no card.
        pages.add(1, DishPages::OwnPanel);
        QCOMPARE(pages.detailsAt(1).recommendedBy, "");

        // The card of page 0 survives while its neighbour is open and is dropped at a distance of
        // two.
        pages.settle(1);
        QCOMPARE(pages.detailsAt(0).recommendedBy, "pot");
        pages.settle(2);
        QCOMPARE(pages.detailsAt(0).recommendedBy, "");
    }

    void aSwipeThatEndsAfterLeavingIsNotReported()
    {
        Rig rig;
        DishPages &pages = rig.open("tea");
        pages.settle(1);
        // takeLast() also empties the record, so the last check sees just what is sent after the
        // screen is hidden.
        QCOMPARE(rig.sent.takeLast().value.value<ListRowObject>().id, "soup");
        rig.screen.setVisible(false);
        pages.settle(2);
        QVERIFY(rig.sent.isEmpty());
    }
};

QTEST_GUILESS_MAIN(DishRulesTest)
#include "DishRulesTest.moc"
