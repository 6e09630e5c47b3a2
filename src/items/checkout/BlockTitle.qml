import QtQuick
import Venue.Controls

// The heading of a block of the checkout form, after its picture if the theme has one.
Item {
    id: heading

    required property string title
    property string picture

    width: parent.width
    height: Resizer.value(60)

    Picture {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: Resizer.value(44)
        height: width
        source: heading.picture ? Theme.image(heading.picture) : ""
    }

    Label {
        x: String(icon.source) ? Resizer.value(60) : 0
        anchors.verticalCenter: parent.verticalCenter
        text: Translates.hashToText(heading.title)
        font.bold: true
        color: Theme.color("RootOrder.fontTitle")
    }
}
