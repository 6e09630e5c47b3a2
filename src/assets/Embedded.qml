pragma Singleton
import QtQuick

// The pictures that are needed before any theme has been downloaded.
QtObject {
    readonly property url splash: "qrc:/assets/splash.svg"
    readonly property url about_call: "qrc:/assets/about_call.svg"
    readonly property url about_site: "qrc:/assets/about_site.svg"
    readonly property url about_email: "qrc:/assets/about_email.svg"
    readonly property url about_chat: "qrc:/assets/about_chat.svg"
    readonly property url about_camera: "qrc:/assets/about_camera.svg"
    readonly property url fold: "qrc:/assets/fold.svg"
    readonly property url unfold: "qrc:/assets/unfold.svg"
    readonly property url error: "qrc:/assets/error.svg"
    readonly property url close: "qrc:/assets/close.svg"
    readonly property url no_connection: "qrc:/assets/no_connection.svg"
    readonly property url edit: "qrc:/assets/edit.svg"
    readonly property url input_arrow: "qrc:/assets/input_arrow.svg"
    readonly property url map_mark: "qrc:/assets/map_mark.svg"
    readonly property url review_star: "qrc:/assets/review_star.svg"
    readonly property url review_star_active: "qrc:/assets/review_star_active.svg"
    readonly property url messenger_close: "qrc:/assets/messenger_close.svg"
    readonly property url header_back: "qrc:/assets/header_back.svg"
    readonly property url header_options: "qrc:/assets/header_options.svg"
    readonly property url header_basket: "qrc:/assets/header_basket.svg"
    readonly property url header_bucket: "qrc:/assets/header_bucket.svg"
    readonly property url wheel_up: "qrc:/assets/wheel_up.svg"
    readonly property url wheel_down: "qrc:/assets/wheel_down.svg"
}
