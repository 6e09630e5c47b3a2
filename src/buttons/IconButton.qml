import QtQuick
import Venue.Controls

FilledButton {
    property alias source: icon.source

    Picture {
        id: icon

        anchors.fill: parent
    }
}
