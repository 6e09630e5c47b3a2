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
    property int fontWeight: Font.Normal
    property int fontWeight1: fontWeight
    property alias textAlign2: right.horizontalAlignment
    property alias maxDisplayedLines: left.maximumLineCount

    implicitHeight: Math.max(left.implicitHeight, right.implicitHeight)

    Label {
        id: left

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - right.width - 5
        text: Translates.textOrSelf(row.title)
        size: row.fontSize
        color: row.fontColor
        font.weight: row.fontWeight1
    }

    Label {
        id: right

        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: Translates.textOrSelf(row.value)
        size: row.fontSize
        color: row.fontColor2
        font.weight: row.fontWeight
    }
}
