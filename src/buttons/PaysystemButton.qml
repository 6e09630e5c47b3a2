import QtQuick
import Venue.Controls

// One way of payment: its mark, its name and its logo, in a row.
ChoiceArea {
    id: button

    property alias text: label.text
    property alias logo: logo.source
    property alias fontSize: label.size
    readonly property real gap: Resizer.value(20)

    RadioMark {
        id: mark

        colors: button.colors
        active: button.active
    }

    Label {
        id: label

        objectName: "name"
        anchors.left: mark.right
        anchors.leftMargin: button.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, button.width - mark.width - logo.width - 2 * button.gap)
        maximumLineCount: 1
        color: button.fontColor
    }

    Picture {
        id: logo

        objectName: "logo"
        anchors.left: label.right
        anchors.leftMargin: button.gap
        width: 2.5 * height
        height: parent.height
    }
}
