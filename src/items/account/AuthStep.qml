import QtQuick
import Venue.Controls
import Venue.Items

// One step of signing in: its badge, its label if it has one, its controls, and the line to the next badge.
Item {
    id: step

    required property int number
    required property bool current
    property string title
    property bool last: false
    default property alias controls: slot.data
    readonly property string colors: current ? "RootAuth.curStep" : "RootAuth.step"

    objectName: "step:" + number
    width: parent.width
    height: slot.y + slot.height + Resizer.value(32)

    children: [
        Rectangle {
            anchors.horizontalCenter: badge.horizontalCenter
            y: badge.y + badge.height
            width: 1
            // Far enough to reach a badge that stands beside a control; the next badge covers what is too much.
            height: step.height - y + Resizer.value(20)
            visible: !step.last
            color: Theme.color("RootAuth.step.bg")
        },
        SimpleCounter {
            id: badge

            y: step.title === "" ? (slot.height - height) / 2 : 0
            size: Resizer.value(48)
            colors: step.colors
            text: step.number
        },
        Label {
            x: slot.x
            anchors.verticalCenter: badge.verticalCenter
            text: Translates.hashToText(step.title)
            color: Theme.color(step.colors + ".bg")
        },
        Item {
            id: slot

            x: Resizer.value(72)
            y: step.title === "" ? 0 : Resizer.value(56)
            width: step.width - x
            height: Resizer.value(80)
        }
    ]
}
