import QtQuick
import Venue.Controls

// One way of payment: its mark, its name and its logo.
ChoiceArea {
    id: button

    property alias text: label.text
    property alias logo: logo.source
    property alias fontSize: label.size

    RadioMark {
        id: mark

        colors: button.colors
        active: button.active
    }

    Label {
        id: label

        anchors.left: mark.right
        anchors.right: logo.left
        anchors.margins: Resizer.value(20)
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        color: button.fontColor
    }

    Picture {
        id: logo

        anchors.right: parent.right
        width: 2.5 * height
        height: parent.height
    }
}
