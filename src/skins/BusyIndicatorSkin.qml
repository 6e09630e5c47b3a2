import QtQuick
import Venue.Controls

// The spinner. It turns in steps, and only while it is visible.
Item {
    id: spinner

    property color symbolColor: "#808080"
    property real rotationInterval: 30

    implicitWidth: Resizer.value(55)
    implicitHeight: implicitWidth

    BusyIndicator {
        id: graphic

        anchors.fill: parent
        color: spinner.symbolColor
    }

    Timer {
        interval: Math.max(17, spinner.rotationInterval)
        running: spinner.visible
        repeat: true
        onTriggered: {
            const angle = graphic.rotation + 1.25 * interval;
            graphic.rotation = angle < 360 ? angle : 0;
        }
    }
}
