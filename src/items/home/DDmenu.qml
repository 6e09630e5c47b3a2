pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

// An info block: a title, and lines of text that a tap unfolds beneath it.
MouseArea {
    id: block

    required property infoBlock record
    property bool expanded: false
    readonly property real margin: Resizer.value(30)

    implicitHeight: header.height + (expanded ? body.height : 0)
    onClicked: expanded = !expanded

    Rectangle {
        id: header

        width: parent.width
        height: Math.round(Resizer.value(120))
        color: Qt.alpha(Theme.color("RootPlace.info.bg"), Theme.alpha("bg"))

        Label {
            objectName: "title"
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.margins: block.margin
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 2
            text: block.record.title
            color: Theme.color("RootPlace.info.fontTitle")
        }

        Picture {
            id: arrow

            anchors.right: parent.right
            anchors.margins: block.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Resizer.value(48)
            height: width
            source: Theme.image(block.expanded ? "dec" : "asc")
            fallback: block.expanded ? Embedded.fold : Embedded.unfold
        }
    }

    Rectangle {
        id: body

        objectName: "body"
        y: header.height
        width: parent.width
        height: Math.round(lines.height + block.margin)
        visible: block.expanded
        color: Qt.alpha(Theme.color("RootPlace.info.bg2"), Theme.alpha("bg") / 2)

        Column {
            id: lines

            x: block.margin
            width: parent.width - 2 * x
            spacing: Resizer.value(12)

            Repeater {
                model: block.record.lines

                TextRow {
                    required property string modelData

                    width: lines.width
                    text1: modelData
                    fontsize: "middle"
                }
            }
        }
    }

    Rectangle {
        id: topLine

        width: parent.width
        height: 1
        color: Theme.color("RootPlace.info.sep")
    }

    Separator {
        color: topLine.color
    }
}
