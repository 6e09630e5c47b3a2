import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

// The checkout form's address for courier delivery.
FormBlock {
    id: block

    required property OrderFrame frame
    readonly property OrderFields fields: frame.fields
    // A hair less than half, or rounding would at some widths leave no room for the second field of a row.
    readonly property real halfWidth: (width - spacing) / 2 - 0.01

    BlockTitle {
        title: "RootOrder.label.title.addressBlock"
        picture: "orderAddress"

        TextButton {
            objectName: "myAddresses"
            anchors.right: parent.right
            width: Resizer.value(290)
            height: parent.height
            visible: block.frame.addressButtonShown
            colors: "RootOrder.button"
            fontSize: "add"
            text: Translates.hashToText("RootOrder.button.title.address")
            onClicked: block.frame.chooseAddress()
        }
    }

    Input {
        objectName: "city"
        width: parent.width
        field: block.fields.town
    }

    Input {
        objectName: "area"
        width: parent.width
        field: block.fields.area
    }

    Input {
        objectName: "street"
        width: parent.width
        field: block.fields.street
    }

    Flow {
        width: parent.width
        spacing: block.spacing

        Input {
            objectName: "house"
            width: block.halfWidth
            field: block.fields.house
        }

        Input {
            objectName: "entrance"
            width: block.halfWidth
            field: block.fields.entrance
        }

        Input {
            objectName: "floor"
            width: block.halfWidth
            field: block.fields.floor
        }

        Input {
            readonly property bool alone: block.fields.entrance.shown !== block.fields.floor.shown

            objectName: "flat"
            width: alone ? block.width : block.halfWidth
            field: block.fields.flat
        }
    }
}
