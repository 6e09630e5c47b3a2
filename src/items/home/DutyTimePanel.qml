import QtQuick
import Venue.Controls
import Venue.Items

// Whether the venue is open now, above its hours day by day.
Column {
    id: panel

    required property DutyTime dutyTime

    width: Resizer.value(240)

    Item {
        width: parent.width
        height: box.height + Resizer.value(8)

        Picture {
            id: icon

            width: box.height
            height: width
            source: Theme.image(panel.dutyTime.closed ? "statusClosed" : "statusOpened")
        }

        Rectangle {
            id: box

            x: icon.ready || icon.loading ? icon.width + Resizer.value(6) : 0
            width: parent.width - x
            height: Resizer.value(42)
            radius: Resizer.value(8)
            color: Theme.color(panel.dutyTime.closed ? "RootPlace.dutyTime.closed" : "RootPlace.dutyTime.opened")

            Label {
                objectName: "status"
                anchors.fill: parent
                leftPadding: Resizer.value(8)
                rightPadding: leftPadding
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSize("smallest")
                text: Translates.hashToText(panel.dutyTime.closed ? "DutyTime.label.title.closed"
                                                                  : "DutyTime.label.title.opened")
                size: "middle"
                color: Theme.color("RootPlace.dutyTime.fontTitle")
            }
        }
    }

    Repeater {
        model: panel.dutyTime.days

        Row {
            id: line

            required property int index
            required property dutyDay record

            objectName: "day:" + index

            Cell {
                width: Resizer.value(60)
                horizontalAlignment: Text.AlignLeft
                text: line.record.name
            }

            Cell {
                text: line.record.openTime
            }

            Cell {
                text: line.record.closeTime
            }
        }
    }

    component Cell: Label {
        width: Resizer.value(90)
        height: Resizer.value(180 / 7)
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        size: "sMiddle"
        color: Theme.color("RootPlace.dutyTime.font")
    }
}
