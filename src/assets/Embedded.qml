pragma Singleton
import QtQuick

// The pictures that are needed before any theme has been downloaded.
QtObject {
    readonly property url splash: "qrc:/assets/splash.svg"
    readonly property url error: "qrc:/assets/error.svg"
    readonly property url close: "qrc:/assets/close.svg"
    readonly property url no_connection: "qrc:/assets/no_connection.svg"
    readonly property url review_star: "qrc:/assets/review_star.svg"
    readonly property url review_star_active: "qrc:/assets/review_star_active.svg"
    readonly property url messenger_close: "qrc:/assets/messenger_close.svg"
}
