import QtQuick
import Venue.Controls

// A line of plain text, with an optional second text at its right end.
Item {
    property alias text1: lbl1.text
    property alias text2: lbl2.text
    property alias fontsize: lbl1.size
    property alias color: lbl1.color
    property alias maxDisplayedLines1: lbl1.maximumLineCount

    implicitHeight: lbl1.implicitHeight

    Label {
        id: lbl1

        width: parent.width - lbl2.width
    }

    Label {
        id: lbl2

        anchors.right: parent.right
        size: lbl1.size
        color: lbl1.color
    }
}
