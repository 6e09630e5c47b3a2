import QtQuick
import Venue.Controls

// What a list page says in its middle while it has no rows.
Label {
    objectName: "empty"
    anchors.centerIn: parent
    width: parent.width - Resizer.value(60)
    horizontalAlignment: Text.AlignHCenter
}
