import QtQuick
import Venue.Controls

// Fields of the checkout form that belong together.
Column {
    width: parent.width
    spacing: Resizer.value(14)
}
