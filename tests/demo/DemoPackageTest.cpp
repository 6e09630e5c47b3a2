/*
 * Fetches packages the long way round: ask for the announcement, follow its addresses, unpack the
 * zip in memory and read the JSON inside. The same path then shows whether edits made on the
 * server object reach a client, with the version numbers in step. A separate table tests
 * JsonText::withValue() on plain text, without a server.
 */
#include "DemoClient.h"
#include "server/content/JsonText.h"

#include <zip.h>

namespace {

// Gives an empty array when the archive does not open or lacks the entry.
QByteArray unpacked(const QByteArray &bytes, const char *name)
{
    // The 0 leaves the buffer with the caller, so bytes has to outlive the archive.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!archive) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive, and zip_discard() then frees both.
        zip_source_free(source);
        return {};
    }
    // As large as the whole archive, which is enough for an entry stored without compression.
    QByteArray content(bytes.size(), Qt::Uninitialized);
    zip_file_t *file = zip_fopen(archive, name, 0);
    content.truncate(file ? zip_fread(file, content.data(), content.size()) : 0);
    if (file) {
        zip_fclose(file);
    }
    zip_discard(archive);
    return content;
}

QJsonObject announcement(DemoClient &client)
{
    QJsonObject data{{"objectId", 1001}};
    for (const char *field : {"deviceId", "dataVersion", "themeName", "themeVersion", "os", "screenX", "screenY",
                              "Apptype", "appVersion"}) {
        data.insert(field, 0);
    }
    return client.call("DrulioGuestService.GetObject", data).data;
}

} // namespace

class DemoPackageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesWhatItAnnouncesAndEveryAddressInIt()
    {
        DemoClient client;
        const QJsonObject announced = announcement(client);
        const QByteArray theme = unpacked(client.get(announced["ThemeUrl"].toString())->readAll(), "theme.json");
        const QByteArray venue = unpacked(client.get(announced["UrlDownload"].toString())->readAll(), "dh_menu.json");
        // Read through QVariant, since a version may be written as text or as a number.
        QCOMPARE(QJsonDocument::fromJson(theme)["version"].toVariant().toInt(), announced["ThemeVersion"].toInt());
        QCOMPARE(QJsonDocument::fromJson(venue)["version"].toVariant().toInt(), announced["Version"].toInt());
        QCOMPARE(client.server.count(Request::venuePackage), 1);

        // Escaped, as the dots of the address would otherwise match any character. The rest runs
        // up to the closing quotation mark.
        const QRegularExpression ownAddress(QRegularExpression::escape(client.server.baseUrl()) + "[^\"]*");
        for (const QRegularExpressionMatch &address : ownAddress.globalMatch(QString(venue))) {
            QNetworkReply *reply = client.get(address.captured());
            QVERIFY2(reply->error() == QNetworkReply::NoError && reply->size() > 0, qPrintable(address.captured()));
        }
        // Shows that the loop had addresses to visit, as it would also pass with none.
        QVERIFY(client.server.count(Request::picture) > 0 && client.server.count(Request::bankPage) > 0);
        QCOMPARE(client.get(client.server.baseUrl() + "/pictures/1001/none.jpg")->error(),
                 QNetworkReply::ContentNotFoundError);
    }

    void servesEdits()
    {
        DemoClient client;
        Package &venue = client.server.venue();
        const auto download = [&] {
            return client.get(announcement(client).value("UrlDownload").toString())->readAll();
        };
        venue.setJson(R"({"z":1,"version":"7"})");
        QCOMPARE(unpacked(download(), "dh_menu.json"), venue.json());

        client.server.setVenueSetting("CAN_CHECKOUT", "N");
        venue.bumpVersion();
        client.server.theme().withdraw();
        QCOMPARE(announcement(client).value("Version"), 8);
        QCOMPARE(announcement(client).value("ThemeVersion"), 0);
        // The version is still text, z stays in front, and the new setting is added at the end
        // under its full key.
        QCOMPARE(unpacked(download(), "dh_menu.json"),
                 R"({"z":1,"version":"8","settings":{"MODE_DRULIO_HALL_CAN_CHECKOUT":"N"}})");

        // Raw bytes replace the built package and are served unchanged, even if they are no zip.
        venue.setArchive("no zip");
        QCOMPARE(download(), "no zip");
    }

    void editsJsonInPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        // Members off the path keep their text, spaces included; those on it are written anew. The
        // text inside ab holds a brace, a comma and an escaped quotation mark, which must not be
        // read as structure.
        QTest::newRow("replace") << "a" << QJsonValue(QJsonArray{2}) << "{'ab' : {'a':'},\\'\\\\','b':[1,{}]},'a':[2]}";
        QTest::newRow("nested") << "ab.b" << QJsonValue("я") << "{'ab':{'a':'},\\'\\\\','b':'я'},'a':{ }}";
        // Objects missing on the way are created.
        QTest::newRow("add") << "a.x.y" << QJsonValue(1) << "{'ab' : {'a':'},\\'\\\\','b':[1,{}]},'a':{'x':{'y':1}}}";
        // An undefined value removes the member together with its comma.
        QTest::newRow("remove") << "ab" << QJsonValue(QJsonValue::Undefined) << "{'a':{ }}";
    }

    void editsJsonInPlace()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        // Apostrophes stand for quotation marks: moc cannot read such texts as raw strings.
        const QByteArray json = QByteArray(" { 'ab' : {'a':'},\\'\\\\','b':[1,{}]}, 'a':{ } } ").replace('\'', '"');
        QTEST(QString(JsonText::withValue(json, path.split('.'), value)).replace('"', '\''), "expected");
    }
};

QTEST_GUILESS_MAIN(DemoPackageTest)
#include "DemoPackageTest.moc"
