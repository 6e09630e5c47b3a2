/*
 * Checks the bundled restaurant and theme files without starting a server. The data function
 * collects, for each kind of link, the names in use and the names that exist; the test then takes
 * the second list from the first and expects nothing to be left. The helpers walk JSON of any
 * shape, so most of a row is just the keys to look for.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonValue readJson(const QString &path)
{
    // An unreadable file gives null, in which lookups find nothing; a row built on it then fails
    // for having no references.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonValue();
}

// Works for arrays and objects alike, as one of the two conversions is empty. Plain values have no
// members, which ends the recursion in textsUnder().
QJsonArray membersOf(const QJsonValue &value)
{
    QJsonArray members = value.toArray();
    for (const QJsonValue member : value.toObject()) {
        members << member;
    }
    return members;
}

QStringList textsOf(const QJsonValue &record)
{
    return QVariant(membersOf(record).toVariantList()).toStringList();
}

/// Every text that stands under one of `keys`, alone or in a list, at any depth.
QStringList textsUnder(const QJsonValue &value, const QStringList &keys)
{
    QStringList texts;
    for (const QString &key : keys) {
        // A single text becomes a list of one, and a missing key adds nothing. With the key id,
        // {"id": "a", "x": [{"id": "b"}]} gives a and b.
        texts << value[key].toVariant().toStringList();
    }
    for (const QJsonValue member : membersOf(value)) {
        texts << textsUnder(member, keys);
    }
    return texts;
}

} // namespace

/// The restaurant's files are kept by hand, and the app passes over a broken reference in silence.
class DemoContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyReferenceResolves_data()
    {
        const QJsonValue menu = m_venue["modules"]["C"];
        const QStringList records = menu["sections"].toObject().keys() + menu["elements"].toObject().keys();

        QTest::addColumn<QStringList>("references");
        QTest::addColumn<QStringList>("known");
        QTest::newRow("menu") << textsUnder(
            menu, {"id", "sectionsAsArray", "elementsAsArray", "section_id", "multiple", "recomItem"})
                              << records;
        QTest::newRow("modifiers") << m_venue["modifier"].toObject().keys() + textsUnder(m_venue["modifier"], {"id"})
                                   << records;
        // Names and descriptions hold keys of the translation table, not the wording itself.
        QTest::newRow("texts") << textsUnder(QJsonArray{menu, m_venue["news"]},
                                             {"name", "description", "recomDescription"})
                               << m_venue["translates"]["ru_RU"].toObject().keys();
        QTest::newRow("picture ids") << textsUnder(m_venue, {"dh_preview", "dh_standard"})
                                     << m_venue["images"].toObject().keys();
        QTest::newRow("cities") << textsUnder(m_venue, {"cityId"}) << textsUnder(m_venue["cities"], {"id"});
        // {{BASE}}/pictures/1001/a.jpg is cut to a.jpg; an address that starts otherwise stays
        // whole and is reported.
        QTest::newRow("picture files") << textsOf(m_venue["images"]).replaceInStrings("{{BASE}}/pictures/1001/", "")
                                       << QDir(":/demo/pictures").entryList();
        QTest::newRow("theme files") << textsOf(readJson(":/demo/theme/theme.json")["images"])
                                     << QDir(":/demo/theme").entryList();
    }

    void everyReferenceResolves()
    {
        QFETCH(QStringList, references);
        QFETCH(QStringList, known);
        // Without this, a renamed key would leave nothing to check and the row would pass.
        QVERIFY(!references.isEmpty());
        references.removeIf([&](const QString &reference) { return known.contains(reference); });
        // Joined so that a failure prints the unresolved names.
        QCOMPARE(references.join(", "), "");
    }

private:
    const QJsonValue m_venue = readJson(":/demo/venue/dh_menu.json");
};

QTEST_GUILESS_MAIN(DemoContentTest)
#include "DemoContentTest.moc"
