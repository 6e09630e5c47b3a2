import QtQuick
import Venue.Controls

// The favourite star. While it is pressed it previews the other state; its owner sets `active`.
MouseArea {
    id: star

    property bool active: false
    property bool enabledClick: true
    property url favoriteURL
    property url notFavoriteURL

    Picture {
        anchors.fill: parent
        source: star.active !== (star.enabledClick && star.containsPress) ? star.favoriteURL : star.notFavoriteURL
    }
}
