import QtQuick
import Venue.Controls
import Venue.Items

// A field of the checkout form, after its picture if the theme has one.
Item {
    id: row

    required property InputObject field
    required property string picture

    implicitHeight: input.height

    Picture {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: Resizer.value(44)
        height: width
        source: Theme.image(row.picture)
    }

    Input {
        id: input

        x: String(icon.source) ? Resizer.value(60) : 0
        width: parent.width - x
        field: row.field
    }
}
