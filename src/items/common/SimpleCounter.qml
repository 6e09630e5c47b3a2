import QtQuick
import Venue.Controls

// A number in a circle, which widens to the right from 100 on.
Item {
    id: counter

    property string colors
    property real size: Resizer.value(40)
    property alias text: label.text
    property alias fontSize: label.size

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        width: counter.size + (Number(label.text) >= 100 ? Resizer.value(16) : 0)
        height: counter.size
        radius: height / 2
        color: Theme.color(counter.colors + ".bg")

        Label {
            id: label

            anchors.centerIn: parent
            size: "middle"
            color: Theme.color(counter.colors + ".font")
        }
    }
}
