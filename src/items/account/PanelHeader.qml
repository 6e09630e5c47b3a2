import QtQuick
import Venue.Controls

// The title band along the top of a Panel.
Rectangle {
    id: header

    required property string colors
    property alias text: title.text
    property alias fontSize: title.size

    width: parent.width
    height: Resizer.value(100)
    radius: Resizer.value(20)
    color: Theme.color(colors + ".bg")

    // Squares the lower corners.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: header.radius
        color: header.color
    }

    Label {
        id: title

        anchors.centerIn: parent
        color: Theme.color(header.colors + ".font")
    }
}
