import QtQuick
import Venue.Controls

// A dot of the news strip: a ring, filled for the item on show.
Rectangle {
    property bool active: false

    objectName: "dot"
    width: Resizer.value(30)
    height: width
    radius: width / 2
    color: active ? border.color : "transparent"
    border.width: 3
    border.color: Theme.color("RootPlace.circle")
}
