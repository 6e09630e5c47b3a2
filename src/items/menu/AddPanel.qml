import QtQuick
import Venue.Controls
import Venue.Items

// A bar at the foot of the dish page: one variant's name and price, its count and its buttons.
Item {
    id: panel

    required property dishOffer offer
    property alias variant: weight.text

    signal add
    signal remove

    implicitHeight: Resizer.value(100)

    Rectangle {
        anchors.fill: parent
        color: Theme.color("RootItem.bg2")
        opacity: Theme.alpha("itemBottom")
    }

    // The price has the first claim to the room, then the variant's name, then the former price.
    Item {
        id: texts

        readonly property real gap: Resizer.value(16)

        x: Resizer.value(30)
        width: controls.x - x - gap
        height: parent.height

        Line {
            id: weight

            objectName: "variant"
            width: Math.min(implicitWidth, texts.width - price.width - texts.gap)
            color: Theme.color("RootItem.fontWeight")
        }

        Line {
            id: price

            objectName: "price"
            x: weight.text === "" ? 0 : weight.width + texts.gap
            width: Math.min(implicitWidth, texts.width - Resizer.value(60))
            text: panel.offer.price
            font.bold: true
            color: Theme.color("RootItem.fontPrice")
        }

        Line {
            objectName: "oldPrice"
            x: price.x + price.width + texts.gap
            width: texts.width - x
            text: panel.offer.oldPrice
            font.strikeout: true
            color: Theme.color("RootItem.fontOld")
        }
    }

    DishControls {
        id: controls

        anchors.right: parent.right
        anchors.rightMargin: Resizer.value(20)
        anchors.verticalCenter: parent.verticalCenter
        height: Resizer.value(68)
        offer: panel.offer
        colors: "RootItem"
        onAdd: panel.add()
        onRemove: panel.remove()
    }

    component Line: Label {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== "" && width > 0
        wrapMode: Text.NoWrap
        clip: width < implicitWidth
    }
}
