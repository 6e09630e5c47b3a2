#pragma once

#include "interfaces/DeviceInfo.h"
#include "tools/BuildSettings.h"

/// The build settings together with the facts about the platform and the screen.
class Settings : public BuildSettings
{
public:
    static constexpr int ORDERS_AMOUNT_PER_REQUEST = 15;
    static constexpr auto PUSH_TITLE = "Входящее сообщение";
    static constexpr auto langCode = "ru_RU";
    static constexpr bool geoIsSupported = false;

    Settings(const BuildSettings &build, const DeviceInfo &device);

    QString os() const { return m_os; }
    bool isIos() const { return m_os.contains("iOS"); }
    bool isAndroid() const { return m_os.contains("Android"); }
    /// The strip at the top of the window that the screens leave free, in pixels.
    double statusBarHeight() const { return isIos() ? 40 : 0; }
    /// The JSON text by which every request describes the app and the device.
    QString clientInfo(const QString &deviceId) const;

    // In pixels; 0 until the first layout.
    double screenWidth = 0;
    double screenHeight = 0;

private:
    QString m_os;
};
