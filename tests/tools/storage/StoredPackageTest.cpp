/*
 * Builds small ZIP packages with libzip and hands them to FileManager::save(), whose last argument
 * true asks for unpacking. A package must be taken as a whole: if it cannot be read, written or
 * parsed, the version stored before stays in use. Entries that would land outside the target
 * folder are left out without failing the package.
 */
#include "StorageRig.h"
#include "tools/storage/Files.h"
#include "tools/venue/VenueDocument.h"

#include <QTest>

#include <sys/stat.h>
#include <zip.h>

namespace {

struct Entry {
    QByteArray name;
    QByteArray content;
    // The Unix file type, a plain file unless a test asks for a folder or a link.
    zip_uint32_t mode = S_IFREG;
};

/// Not compressed, so that a test can find an entry's bytes and damage them.
QByteArray zipOf(const QList<Entry> &entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("package.zip");
    zip_t *archive = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    for (const Entry &entry : entries) {
        // The last argument 0 leaves the bytes with the caller and libzip does not copy them, so
        // the entries must stay alive until zip_close().
        zip_source_t *source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // ZIP keeps the Unix mode in the upper 16 bits of the external attributes; without it a
        // link would look like a plain file.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
    }
    // libzip writes the archive here and not before, so the file can be read only afterwards,
    // while the temporary folder still exists.
    zip_close(archive);
    return Files::read(path);
}

Entry venue(int version)
{
    return {"dh_menu.json", QString(R"({"version":"%1"})").arg(version).toUtf8()};
}

} // namespace

class StoredPackageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unpacksOnlyPlainFilesInsideTheFolder()
    {
        StorageRig rig;
        // The first three entries are harmless, "./" included. The others leave the folder through
        // "..", a backslash or an absolute path, or are a link; "icons/../../climbed" would land
        // beside the Theme folder.
        const QByteArray archive = zipOf({
            {"./theme.json", R"({"version":3})"},
            {"icons/", "", S_IFDIR},
            {"icons/none.png", "icon"},
            {"../User/user.json", "{}"},
            {"icons/../../climbed", "x"},
            {"..\\climbed", "x"},
            {rig.cache.filePath("absolute").toUtf8(), "x"},
            {"link", "../User", S_IFLNK},
        });
        QVERIFY(rig.files->save("THEME", archive, true));
        QCOMPARE(rig.stored(), QStringList({"Theme/icons/none.png", "Theme/theme.json"}));
        QCOMPARE(rig.files->open("THEME")->value("version"), 3);

        rig.files->removeThemeCache();
        QVERIFY(rig.stored().isEmpty());
    }

    void givesOnlyThePicturesOfTheTheme()
    {
        StorageRig rig;
        // Puts a real file where "../User/user.json" points, so an empty URL below shows a refusal
        // and not just a missing file.
        rig.files->save("USER", QJsonObject());
        // The space and the "#" check that the URL is built from a local path; parsed as URL text,
        // the name would end at the "#".
        QVERIFY(rig.files->save("THEME", zipOf({{"theme.json", "{}"}, {"icons/no #1.png", "icon"}}), true));
        rig.theme.setData({{"images", QJsonObject{{"noItemIcon", "icons/no #1.png"}}}});

        QCOMPARE(Files::read(rig.files->noItemUrlAsString("ICON").toLocalFile()), "icon");
        QCOMPARE(rig.files->noItemUrlAsString("PANEL"), QUrl());
        for (const QString &name :
             QStringList{"", ".", "..", "icons", "theme.json", "../User/user.json", rig.path("User/user.json")}) {
            QCOMPARE(rig.files->getThemeImageFromStorage(name), QUrl());
        }
    }

    void brokenPackageLeavesTheStoredVersion_data()
    {
        QTest::addColumn<QByteArray>("archive");

        const QByteArray good = zipOf({venue(2), {"logo.png", "PICTURE"}});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no archive") << QByteArray("<html></html>");
        // A ZIP lists its entries at the end, so the first half has no directory to read.
        QTest::newRow("cut off") << good.first(good.size() / 2);
        // The replacement is equally long, so all offsets still hold and just the checksum is
        // wrong. The JSON comes first and is intact, so unpacking straight over the stored files
        // would already have replaced version 1.
        QTest::newRow("damaged entry after the JSON") << QByteArray(good).replace("PICTURE", "DAMAGED");
        // The name "file" would have to be a plain file and a folder at once.
        QTest::newRow("entry that cannot be written") << zipOf({venue(2), {"file", "x"}, {"file/inside", "x"}});
        QTest::newRow("JSON cut off") << zipOf({{"dh_menu.json", R"({"version":"2")"}});
    }

    void brokenPackageLeavesTheStoredVersion()
    {
        QFETCH(QByteArray, archive);
        StorageRig rig;
        QVERIFY(rig.files->save("1001", zipOf({venue(1)}), true));
        QVERIFY(!rig.files->save("1001", archive, true));
        QCOMPARE(rig.files->openVenue()->version, 1);
        // The file is compared as well, since a document still held in memory could hide that it
        // was overwritten.
        QCOMPARE(Files::read(rig.path("Data/dh_menu.json")), venue(1).content);
    }

    void parsesTheVenueOncePerFile()
    {
        StorageRig rig;
        QVERIFY(!rig.files->openVenue());
        for (const int version : {1, 2}) {
            QVERIFY(rig.files->save("1001", zipOf({venue(version)}), true));
            QCOMPARE(rig.files->openVenue()->version, version);
        }
        rig.restart();
        const auto document = rig.files->openVenue();
        // Without a change on disk, the second call must give the same document again.
        QCOMPARE(rig.files->openVenue(), document);

        // Written past the manager, so the change has to be noticed from the file itself. The text
        // is one byte longer than the one before and so differs in size even if both writes share
        // a timestamp.
        Files::write(rig.path("Data/dh_menu.json"), venue(30).content);
        QCOMPARE(rig.files->openVenue()->version, 30);
        QFile::remove(rig.path("Data/dh_menu.json"));
        QVERIFY(!rig.files->openVenue());
    }
};

QTEST_GUILESS_MAIN(StoredPackageTest)
#include "StoredPackageTest.moc"
