import QtQuick
import Venue.Controls

// A line of the past order's head. The value comes from the server and is never taken for a text key.
Item {
    id: fact

    required property string title
    property alias value: value.text
    property alias valueColor: value.color
    property bool last: false

    width: parent.width
    height: Resizer.value(72)

    Label {
        id: label

        x: Resizer.value(20)
        anchors.verticalCenter: parent.verticalCenter
        text: Translates.hashToText(fact.title)
        font.bold: true
        color: Theme.color("RootMyOrder.font")
    }

    Label {
        id: value

        anchors.left: label.right
        anchors.right: parent.right
        anchors.margins: label.x
        anchors.baseline: label.baseline
        horizontalAlignment: Text.AlignRight
        maximumLineCount: 1
        color: Theme.color("RootMyOrder.font2")
    }

    Separator {
        height: fact.last ? 2 : 1
        color: Theme.color(fact.last ? "RootMyOrder.sep2" : "RootMyOrder.sep")
    }
}
