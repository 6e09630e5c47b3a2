import QtQuick
import Venue.Controls

// The favourite star. While it is pressed it previews the other state; its owner sets `active`.
MouseArea {
    id: star

    property bool active: false
    property bool enabledClick: true
    property url favoriteURL
    property url notFavoriteURL
    readonly property bool lit: active !== (enabledClick && containsPress)

    Picture {
        anchors.fill: parent
        source: star.lit ? star.favoriteURL : star.notFavoriteURL
        fallback: star.lit ? Embedded.review_star_active : Embedded.review_star
    }
}
