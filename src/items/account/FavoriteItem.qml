import QtQuick
import Venue.Controls
import Venue.Items

// A row of the favourites page.
DishCard {
    required property dishOffer record

    objectName: "dish:" + record.dishId
    offer: record
    description: record.description
    starred: true

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: Theme.hasColor("RootMyFavorites.item.bg")
        color: Theme.color("RootMyFavorites.item.bg")
        opacity: Theme.alpha("bg")
    }

    Separator {
        color: Theme.color("RootItems.item.sep")
    }
}
