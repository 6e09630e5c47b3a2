import QtQuick
import Venue.Controls

// The block of the message box that tells when the closed venue opens.
Column {
    property alias opening: openingLine.text
    property alias wait: waitLine.text
    property alias question: questionLine.text

    spacing: Resizer.value(15)

    Rule {}

    Item {
        width: parent.width
        height: Math.max(clock.height, times.height)

        Picture {
            id: clock

            anchors.verticalCenter: parent.verticalCenter
            width: Resizer.value(80)
            height: width
            source: Theme.image("alertClock")
        }

        Column {
            id: times

            anchors.verticalCenter: parent.verticalCenter
            x: Resizer.value(95)
            width: parent.width - x
            spacing: Resizer.value(5)

            TimeLine {
                id: openingLine
            }

            TimeLine {
                id: waitLine
            }
        }
    }

    Rule {}

    Line {
        id: questionLine

        horizontalAlignment: Text.AlignHCenter
    }

    component Rule: Rectangle {
        width: parent.width
        height: 1
        color: Theme.color("RootAlert.sep2")
    }

    component Line: Label {
        width: parent.width
        size: "middle"
        color: Theme.color("RootAlert.fontMessage")
    }

    // It shrinks rather than break in the middle of a time.
    component TimeLine: Line {
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSize("smallest")
    }
}
