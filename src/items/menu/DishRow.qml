import QtQuick
import Venue.Controls
import Venue.Items

// A dish of the menu, with its price and the buttons that put it into the basket.
RippleArea {
    id: row

    required property dishOffer record

    signal add
    signal remove

    objectName: "dish:" + record.dishId
    colors: "RootItems.item"

    Rectangle {
        anchors.fill: parent
        color: Theme.color("RootItems.item.bg")
        opacity: Theme.alpha("bg")
    }

    DishCard {
        anchors.fill: parent
        offer: row.record
        description: row.record.description
        starred: row.record.favorite
        onAdd: row.add()
        onRemove: row.remove()
    }

    Separator {
        color: Theme.color("RootItems.item.sep")
    }
}
