/*
 * Loads one small menu from JSON and checks what PlaceData answers about it: section listings,
 * dish variants with their titles, and the modifiers of a dish. The slots read one shared venue
 * and do not change it, so their order does not matter. The menu writes ids both as numbers and as
 * strings and refers to "gone", which it never defines; the expected results leave such references
 * out instead of failing.
 */
#include "support/LoadedVenue.h"

#include <QTest>

namespace {

// The modifier keys of soup run backwards, z to w. QJsonObject would sort them, so the group order
// expected below shows whether the loader keeps the order of the text.
const QByteArray MENU = R"({
    "settings": {"MODE_DRULIO_HALL_ENABLE_GROUPING_BY_NAME": "Y", "MODE_DRULIO_HALL_GROUPING_BY_NAME_SPLITTER": " | "},
    "translates": {"ru_RU": {"soup.name": "Суп | малый"}},
    "modules": {"C": {
        "sections": {
            "root": {"sectionsAsArray": ["hot", "gone", "empty"], "elementsAsArray": ["soup"]},
            "hot": {"elementsAsArray": [7, "gone", "soup"]},
            "empty": {"sectionsAsArray": []},
            "bare": {},
            "sauces": {"name": "sauces.name", "elementsAsArray": ["a", "b", "c", "gone"]},
            "sides": {"elementsAsArray": ["b", "c"]}},
        "elements": {
            "soup": {"name": "soup.name", "price": "150", "multiple": ["soup", "7", "gone"], "priceFrom": null},
            "7": {"id": 7, "name": "plain"},
            "stew": {"multiple": [7]},
            "a": {}, "b": {}, "c": {}, "d": {}, "salt": {"price": 5}}}},
    "modifier": {
        "stew": [],
        "soup": {
            "z": {"id": "salt", "externalId": "xs", "modifierType": "SIMPLE", "maxAmount": 2},
            "y": {"id": "sauces", "externalId": "xg", "maxAmount": 9, "required": "1", "children": [
                {"id": "b", "minAmount": 1, "maxAmount": 4}, {"id": "gone"}, {"id": "d", "maxAmount": "3"}]},
            "x": {"id": "gone", "required": 1, "minAmount": 1},
            "w": {"id": "sides", "maxAmount": 2}}}})";

} // namespace

class PlaceMenuTest : public QObject
{
    Q_OBJECT

    LoadedVenue m_venue{MENU};
    // Refers into m_venue, so it has to stay declared after it.
    const PlaceData &m_place = m_venue.place;

private Q_SLOTS:
    void listings()
    {
        using Type = SectionListObject::Type;
        QCOMPARE(m_place.getItemIn("root").type, Type::Sections);
        // Three sections are listed, but "gone" does not count. The dish in the same section adds
        // nothing, because subsections take precedence.
        QCOMPARE(m_place.getItemIn("root").length(), 2);
        QCOMPARE(m_place.getItemIn("empty").type, Type::Sections);
        QCOMPARE(m_place.getItemIn("bare").type, Type::NoItems);
        QCOMPARE(m_place.getItemIn("gone").type, Type::NoItems);

        const auto dishes = m_place.getItemIn("hot").items;
        QCOMPARE(dishes.size(), 2);
        QCOMPARE(dishes[0]->id.toJson(), QJsonValue(7));
        QCOMPARE(dishes[1]->price, 15'000);
        // The key counts, not its value: soup has priceFrom as null and passes, dish 7 lacks the
        // key.
        QVERIFY(!dishes[0]->priceFrom && dishes[1]->priceFrom);
        QVERIFY(!m_place.menuIsEmpty() && LoadedVenue().place.menuIsEmpty());
    }

    void variants()
    {
        const ElementObject &soup = *m_place.getItem("soup");
        QCOMPARE(soup.multipleParentId, "");
        // Both soup and stew list dish 7; stew is the expected parent.
        QCOMPARE(m_place.getItem("7")->multipleParentId, "stew");
        QCOMPARE(m_place.dishTitle(soup), "Суп");
        // The variant's title keeps the bar of the splitter and loses the blank before it.
        QCOMPARE(m_place.variantTitle(soup), "| малый");
        QCOMPARE(m_place.variantTitle(*m_place.getItem("7")), "plain");

        const LoadedVenue ungrouped(QByteArray(MENU).replace(R"("Y")", R"("N")"));
        QCOMPARE(ungrouped.place.getItem("7")->multipleParentId, "");
        QCOMPARE(ungrouped.place.dishTitle(soup), "Суп | малый");
    }

    void whatTheDialogOffers()
    {
        QStringList offered;
        for (const ModifierGroupObject &group : m_place.getModifiersForItem("soup")) {
            QString text = group.id.text + (group.required ? "!" : "");
            for (const ModifierOptionObject &option : group.children) {
                text += QString(" %1:%2-%3").arg(option.id.text).arg(option.minAmount).arg(option.maxAmount);
            }
            offered.append(text);
        }
        // Children named in the tree come first, then the other dishes of the section. Option b,
        // already under sauces, is not offered again under sides.
        QCOMPARE(offered, (QStringList{"salt", "sauces! b:1-4 d:0-3 a:0-3 c:0-3", "sides c:0-2"}));
        QCOMPARE(m_place.getModifiersForItem("soup")[0].price, 500);
    }

    void everyOfferedOptionHasAnEntryOfItsOwn()
    {
        const ModifierMapObject map = m_place.modifiersAsList("soup").value();
        QStringList entries;
        for (const ModifierEntryObject &entry : map) {
            entries.append(entry.groupId.text + '/' + entry.id.text);
        }
        // A single modifier has an empty group id, hence "/salt". Unlike the dialog, this list
        // keeps b under both groups.
        QCOMPARE(entries.join(' '), "/salt sauces/a sauces/b sauces/c sauces/d sides/b sides/c");
        QCOMPARE(map[0].externalId.text, "xs");
        QCOMPARE(map[1].externalGroupId.text, "xg");
        QCOMPARE(map[1].groupName, "sauces.name");
    }

    void emptyTreeIsStillATree()
    {
        QVERIFY(m_place.getItem("stew")->hasModifiers && m_place.modifiersAsList("stew"));
        QVERIFY(!m_place.getItem("7")->hasModifiers && !m_place.modifiersAsList("7"));
    }
};

QTEST_GUILESS_MAIN(PlaceMenuTest)
#include "PlaceMenuTest.moc"
