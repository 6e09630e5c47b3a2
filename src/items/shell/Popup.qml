import QtQuick
import Venue.Controls

// A row of the pick-list or of the street picker. It grows with its text.
RippleArea {
    id: row

    property alias text: title.text
    property alias fontSize: title.size
    property alias separator: line.visible

    implicitHeight: Math.max(Resizer.value(80), title.implicitHeight)

    Rectangle {
        anchors.fill: parent
        color: Theme.color(row.colors + ".bg")
    }

    Label {
        id: title

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        padding: Resizer.value(15)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.color(row.colors + ".font")
    }

    Separator {
        id: line

        color: Theme.color(row.colors + ".sep")
    }
}
