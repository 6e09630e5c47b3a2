import QtQuick
import Venue.Controls

// The title of a dialog with its line; without a text it takes no room.
Label {
    id: title

    required property string colors
    property alias lineWidth: line.height

    objectName: "title"
    width: parent.width
    bottomPadding: Resizer.value(15) + line.height
    visible: text !== ""
    horizontalAlignment: Text.AlignHCenter
    color: Theme.color(colors + ".fontTitle")

    Separator {
        id: line

        color: Theme.color(title.colors + ".sep")
    }
}
