#pragma once

#include "models/Address.h"
#include "models/UserSaveObject.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class PictureCache;
class PictureWaiter;
class PlaceData;
class QNetworkAccessManager;
class SecretStore;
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
    ~FileManager() override;

    /// Fetches the sign-in secrets from the encrypted store. "USER" is whole only once `done` has been called.
    void loadSecrets(std::function<void()> done);

    /// Reads "USER", "ADDRESS", "DEVICE_ID", "IMAGE_VERSION", "VERSION" or "THEME".
    std::optional<QJsonObject> open(const QString &name);
    /// The stored venue data, parsed once for as long as its file is unchanged; null when there is none.
    std::shared_ptr<const VenueDocument> openVenue();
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

    PictureCache &cache();
};
