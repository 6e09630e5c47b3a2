#pragma once

#include "models/Address.h"
#include "models/UserSaveObject.h"
#include "tools/storage/PictureCache.h"
#include "tools/storage/PictureStore.h"
#include "tools/storage/SignInSecrets.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class PlaceData;
class QNetworkAccessManager;
class Settings;
class Theme;
class User;
struct VenueDocument;

/// Every file of the app, kept in one folder named after the venue id.
class FileManager : public QObject
{
    Q_OBJECT

public:
    FileManager(const QString &cacheFolder, const Settings &settings, const Theme &theme, SecretStore &secrets,
                QNetworkAccessManager &network);

    /// Fetches the sign-in secrets from the encrypted store. "USER" is whole only once `done` has been called.
    void loadSecrets(std::function<void()> done);

    /// Reads "USER", "ADDRESS", "DEVICE_ID", "IMAGE_VERSION", "VERSION" or "THEME"; any other name is the venue data.
    /// "USER" comes with the sign-in that the encrypted store keeps.
    std::optional<QJsonObject> open(const QString &name);
    /// The sign-in that the encrypted store keeps, in the fields of "USER", also where that file is missing.
    QJsonObject keptSignIn();
    /// The stored venue data, parsed once for as long as its file is unchanged; null when there is none.
    std::shared_ptr<const VenueDocument> openVenue();
    /// Begins that parsing on another thread; `openVenue` then only waits for what is left of it.
    void prepareVenue();
    /// Files are replaced whole or not at all. A name that `open` does not list is a file of the picture store.
    bool save(const QString &name, const QJsonObject &record);
    /// With `unZip`, the bytes are the archive of "THEME" or of the venue data, which is named by the venue id.
    bool save(const QString &name, const QByteArray &bytes, bool unZip = false);

    /// The saved delivery address. Where there is none, the guest's current one is saved and a blank one returned.
    DeliveryAddressObject address(const User &user, const PlaceData &place);

    void removeThemeCache();
    void removeAllImages();
    int localImageVersion();

    bool checkImageInStorage(const QString &url) const;
    QUrl getDataImageFromStorage(const QString &url) const;
    QUrl getThemeImageFromStorage(const QString &fileName) const;
    /// The theme's stand-in for a missing picture: "ICON", "PANEL", or the full-size one for any other kind.
    QUrl noItemUrlAsString(const QString &kind) const;

    /// Has the picture downloaded and stored, then calls the waiter back; nothing happens when it is stored already.
    void addSource(const QString &url, PictureWaiter &waiter);
    /// Must be called before a waiter is destroyed.
    void removeWaiter(PictureWaiter &waiter);
    void reLoadSources();

    QUrl getLocalImageUrl(const QString &fileName) const;
    /// Empty when there is no such file.
    QUrl getLocalImageUrlNew(const QString &fileName) const;
    QStringList getLocalDataImagesAsArray() const;
    void removeImage(const QString &fileName);

    PictureCache &cache() { return m_cache; }

private:
    /// Tells one state of a file from the next.
    using FileStamp = std::pair<qint64, QDateTime>;

    QString themeFolder() const { return m_folder + "/Theme"; }
    QString venuePath() const { return m_jsonPaths.value(m_placeId); }
    bool installTheme(const QByteArray &archive);
    bool installVenue(const QByteArray &archive);
    FileStamp venueStamp() const;

    QString m_placeId;
    QString m_folder;
    QHash<QString, QString> m_jsonPaths; ///< By the names that `open` takes.
    const Theme &m_theme;
    SignInSecrets m_secrets;
    PictureStore m_pictures;
    PictureCache m_cache;
    std::shared_ptr<const VenueDocument> m_venue;
    std::future<std::shared_ptr<const VenueDocument>> m_preparedVenue;
    FileStamp m_venueStamp;
};
