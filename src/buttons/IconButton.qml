import QtQuick
import Venue.Controls

FilledButton {
    property alias source: icon.source
    property alias fallback: icon.fallback

    Picture {
        id: icon

        anchors.fill: parent
    }
}
