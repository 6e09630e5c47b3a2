import QtQuick
import Venue.Controls

ChoiceArea {
    id: button

    property alias text: label.text

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: Resizer.value(36)
        height: width
        radius: Resizer.value(6)
        color: Theme.color(button.colors + ".bg")
        border.color: Theme.color(button.colors + ".stroke")
        border.width: 2

        // The tick: two strokes at a right angle.
        Item {
            x: 0.22 * box.width
            y: 0.28 * box.height
            width: 0.56 * box.width
            height: 0.32 * box.height
            visible: button.active
            rotation: -45

            Rectangle {
                id: stroke

                width: 0.13 * box.width
                height: parent.height
                antialiasing: true
                color: Theme.color(button.colors + ".center")
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: stroke.width
                antialiasing: true
                color: stroke.color
            }
        }
    }

    Label {
        id: label

        anchors.left: box.right
        anchors.leftMargin: Resizer.value(15)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: "sMiddle"
        color: button.fontColor
    }
}
