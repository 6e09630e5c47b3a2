import QtQuick
import Venue.Controls

// The top of the modifiers dialog and of the variant chooser: a title, and the close button at its right.
Item {
    id: header

    property alias text: title.text
    property alias fontSize: title.size
    property alias color: title.color
    property alias closeColors: close.colors
    property alias closeSource: close.source

    signal closed

    width: parent.width
    height: Math.round(Resizer.value(100))

    Label {
        id: title

        objectName: "title"
        anchors.centerIn: parent
        width: parent.width - 2 * close.width
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        font.bold: true
    }

    ImageButton {
        id: close

        objectName: "close"
        anchors.right: parent.right
        anchors.rightMargin: Resizer.value(10)
        anchors.verticalCenter: parent.verticalCenter
        width: Resizer.value(80)
        height: width
        radius: width / 2
        fallback: Embedded.close
        onClicked: header.closed()
    }
}
