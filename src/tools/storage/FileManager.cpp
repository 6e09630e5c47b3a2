/*
 * Maps record names to paths in one folder per venue and leads reads and writes through that map,
 * while pictures go to the picture store. The secrets of "USER" are taken out before its file is
 * written and filled in again when it is read. The parsed venue data is shared by pointer and
 * reused while the size and time of its file stay the same. Installing an archive, or clearing the
 * theme or the images, also makes the memory cache forget its local pictures.
 */
#include "tools/storage/FileManager.h"

#include "models/Json.h"
#include "tools/Settings.h"
#include "tools/guest/User.h"
#include "tools/look/Theme.h"
#include "tools/storage/Files.h"
#include "tools/storage/StoredPackage.h"
#include "tools/venue/PlaceData.h"
#include "tools/venue/VenueDocument.h"

#include <QDir>
#include <QJsonDocument>

namespace {

// A missing file, read as no bytes, looks the same to callers as broken JSON or JSON whose top
// level is not an object: all give nullopt.
std::optional<QJsonObject> parseRecord(const QByteArray &json)
{
    const auto document = QJsonDocument::fromJson(json);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

} // namespace

// The members are set up in the order of their declaration: m_placeId and m_folder must stay ahead
// of m_jsonPaths, which reads both, also through themeFolder().
FileManager::FileManager(const QString &cacheFolder, const Settings &settings, const Theme &theme, SecretStore &secrets,
                         QNetworkAccessManager &network)
    : m_placeId(settings.PLACE_ID)
    , m_folder(QDir(cacheFolder).absoluteFilePath(m_placeId))
    , m_jsonPaths{
          {"USER", m_folder + "/User/user.json"},
          {"ADDRESS", m_folder + "/User/address.json"},
          {"DEVICE_ID", m_folder + "/User/device_id.json"},
          {"IMAGE_VERSION", m_folder + "/Data/Images/" + PictureStore::VERSION_FILE},
          {"VERSION", m_folder + "/version.json"},
          {"THEME", themeFolder() + "/theme.json"},
          {m_placeId, m_folder + "/Data/dh_menu.json"},
      }
    , m_theme(theme)
    , m_secrets(secrets)
    , m_pictures(m_folder + "/Data/Images", m_placeId, network)
    , m_cache(network)
{
}

void FileManager::loadSecrets(std::function<void()> done)
{
    m_secrets.load(std::move(done));
}

std::optional<QJsonObject> FileManager::open(const QString &name)
{
    auto record = parseRecord(Files::read(m_jsonPaths.value(name, venuePath())));
    if (name == "USER" && record) {
        m_secrets.fillIn(*record);
    }
    return record;
}

QJsonObject FileManager::keptSignIn()
{
    QJsonObject record;
    m_secrets.fillIn(record);
    return record;
}

std::shared_ptr<const VenueDocument> FileManager::openVenue()
{
    // Taking the result waits for the thread and leaves the future invalid, so this happens once
    // for each prepareVenue().
    if (m_preparedVenue.valid()) {
        m_venue = m_preparedVenue.get();
    }
    // A null document is never taken as current, so a missing or broken file is tried again at
    // each call.
    if (const FileStamp stamp = venueStamp(); !m_venue || stamp != m_venueStamp) {
        m_venue = VenueDocument::parse(Files::read(venuePath()));
        m_venueStamp = stamp;
    }
    return m_venue;
}

void FileManager::prepareVenue()
{
    // Stamped before the thread reads, so that a change during or after the reading shows as a
    // different stamp in openVenue() and has the file parsed again.
    m_venueStamp = venueStamp();
    m_preparedVenue =
        std::async(std::launch::async, [path = venuePath()] { return VenueDocument::parse(Files::read(path)); });
}

FileManager::FileStamp FileManager::venueStamp() const
{
    const QFileInfo file(venuePath());
    return {file.size(), file.lastModified()};
}

bool FileManager::save(const QString &name, const QJsonObject &record)
{
    // Works on a copy, so that the caller's record keeps its secrets.
    QJsonObject content = record;
    if (name == "USER") {
        m_secrets.takeOut(content);
    }
    return save(name, QJsonDocument(content).toJson(QJsonDocument::Compact));
}

bool FileManager::save(const QString &name, const QByteArray &bytes, bool unZip)
{
    if (name == m_placeId) {
        // Letting go of a future from std::async waits for its thread, so an old parse neither
        // reads the file while it is replaced nor turns up later as the current document.
        m_preparedVenue = {};
    }
    if (unZip) {
        m_cache.forgetFiles();
        return name == "THEME" ? installTheme(bytes) : name == m_placeId && installVenue(bytes);
    }
    if (name == m_placeId) {
        // The stamp alone could miss a new file of equal size written within the clock's
        // resolution.
        m_venue.reset();
    }
    return Files::write(m_jsonPaths.value(name, m_pictures.pathOfFile(name)), bytes);
}

bool FileManager::installTheme(const QByteArray &archive)
{
    const StoredPackage package{
        .archivePath = themeFolder() + "/theme.zip",
        .jsonPath = m_jsonPaths.value("THEME"),
        .isReadable = [](const QByteArray &json) { return parseRecord(json).has_value(); },
    };
    return Files::write(package.archivePath, archive) && package.unzip();
}

bool FileManager::installVenue(const QByteArray &archive)
{
    // The check keeps what it parsed, so that openVenue() need not parse the installed venue data
    // a second time.
    std::shared_ptr<const VenueDocument> document;
    const StoredPackage package{
        .archivePath = m_folder + "/Data/dh_menu.zip",
        .jsonPath = venuePath(),
        .isReadable =
            [&document](const QByteArray &json) { return (document = VenueDocument::parse(json)) != nullptr; },
    };
    if (!Files::write(package.archivePath, archive) || !package.unzip()) {
        return false;
    }
    if (document) {
        m_venue = document;
        m_venueStamp = venueStamp();
    }
    return true;
}

DeliveryAddressObject FileManager::address(const User &user, const PlaceData &place)
{
    const auto record = open("ADDRESS");
    if (!record) {
        save("ADDRESS", user.address().toJson());
        return {};
    }
    // An area whose id is gone stays as it is: the start-up matches it by its name.
    auto saved = DeliveryAddressObject::fromJson(*record);
    if (saved.region.id.isEmpty() || place.areas(user.city.id).isEmpty()) {
        saved.region = {};
    }
    return saved;
}

void FileManager::removeThemeCache()
{
    // The version goes first, so that a half-deleted theme does not count as stored.
    QFile::remove(m_jsonPaths.value("THEME"));
    QDir(themeFolder()).removeRecursively();
    m_cache.forgetFiles();
}

void FileManager::removeAllImages()
{
    m_pictures.removeAll();
    m_cache.forgetFiles();
}

int FileManager::localImageVersion()
{
    return Json::integer(open("IMAGE_VERSION").value_or(QJsonObject()).value("number"));
}

bool FileManager::checkImageInStorage(const QString &url) const
{
    return !m_pictures.find(url).isEmpty();
}

QUrl FileManager::getDataImageFromStorage(const QString &url) const
{
    return m_pictures.find(url);
}

QUrl FileManager::getThemeImageFromStorage(const QString &fileName) const
{
    const QString path = Files::pathInside(themeFolder(), fileName);
    // theme.json lies in the same folder but is no picture; "./theme.json" is cleaned to the same
    // path and is held back too.
    return path == m_jsonPaths.value("THEME") ? QUrl() : Files::urlIfExists(path);
}

QUrl FileManager::noItemUrlAsString(const QString &kind) const
{
    const QString key = kind == "ICON" ? "noItemIcon" : kind == "PANEL" ? "noItemPanel" : "noItemFull";
    return getThemeImageFromStorage(m_theme.images(key));
}

void FileManager::addSource(const QString &url, PictureWaiter &waiter)
{
    m_pictures.addSource(url, waiter);
}

void FileManager::removeWaiter(PictureWaiter &waiter)
{
    m_pictures.removeWaiter(waiter);
}

void FileManager::reLoadSources()
{
    m_pictures.reLoadSources();
}

QUrl FileManager::getLocalImageUrl(const QString &fileName) const
{
    return QUrl::fromLocalFile(m_pictures.pathOfFile(fileName));
}

QUrl FileManager::getLocalImageUrlNew(const QString &fileName) const
{
    return Files::urlIfExists(m_pictures.pathOfFile(fileName));
}

QStringList FileManager::getLocalDataImagesAsArray() const
{
    return m_pictures.fileNames();
}

void FileManager::removeImage(const QString &fileName)
{
    // Goes through the store's own naming rules, so the version file and paths into other folders
    // are left alone.
    if (const QUrl file = getLocalImageUrlNew(fileName); !file.isEmpty()) {
        QFile::remove(file.toLocalFile());
    }
}
