import QtQuick
import Venue.Controls

// A title on the left and a value on the right; the title gets the room that the value leaves.
// Each may be a text key or a finished text.
Item {
    id: row

    property string title
    property string value
    property string fontSize: "middle"
    property color fontColor
    property color fontColor2: fontColor
    property bool bold: false
    property alias maxDisplayedLines: left.maximumLineCount

    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)

    Label {
        id: left

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - right.width - 5
        text: Translates.textOrSelf(row.title)
        size: row.fontSize
        color: row.fontColor
        font.bold: row.bold
    }

    Label {
        id: right

        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: Translates.textOrSelf(row.value)
        size: row.fontSize
        color: row.fontColor2
        font.bold: row.bold
    }
}
