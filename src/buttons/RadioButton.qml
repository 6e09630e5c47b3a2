import QtQuick
import Venue.Controls

ChoiceArea {
    id: button

    // "SIMPLE" marks the choice with a dot, any other type with the tick picture `source`.
    property string type: "SIMPLE"
    property alias source: tick.source
    property alias text: label.text
    property alias fontSize: label.size

    // Without its picture, a tick is shown as a dot.
    RadioMark {
        id: mark

        visible: !(tick.visible && tick.ready)
        colors: button.colors
        active: button.active
    }

    Picture {
        id: tick

        anchors.fill: mark
        visible: button.active && button.type !== "SIMPLE"
    }

    Label {
        id: label

        anchors.left: mark.right
        anchors.leftMargin: Resizer.value(15)
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 1
        color: button.fontColor
    }
}
