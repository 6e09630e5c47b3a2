import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

// The checkout form's point and time for a pick-up.
FormBlock {
    id: block

    required property OrderFrame frame
    readonly property bool hasPoint: frame.fields.point.input !== ""

    Row {
        id: pointRow

        spacing: Resizer.value(20)

        PicturedInput {
            objectName: "point"
            width: block.width - (block.hasPoint ? map.width + pointRow.spacing : 0)
            field: block.frame.fields.point
            picture: "orderPoint"
        }

        IconButton {
            id: map

            objectName: "map"
            width: Resizer.value(80)
            height: width
            visible: block.hasPoint
            colors: "RootOrder.button"
            source: Theme.image("mapMark")
            fallback: Embedded.map_mark
            onClicked: block.frame.openMap()
        }
    }

    PicturedInput {
        objectName: "time"
        width: parent.width
        field: block.frame.fields.time
        picture: "orderTime"
    }
}
