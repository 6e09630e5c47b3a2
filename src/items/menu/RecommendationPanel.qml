import QtQuick
import Venue.Controls
import Venue.Items

// The body of both recommendation cards: the dish on an opaque ground, and the close button.
RippleArea {
    id: panel

    required property dishOffer offer
    property alias heading: card.heading
    property alias starred: card.starred

    signal add
    signal remove
    signal dismissed

    objectName: "panel"
    implicitHeight: card.implicitHeight
    colors: "RootItems.item"

    Rectangle {
        anchors.fill: parent
        color: Theme.color("RootItems.item.bg")
    }

    DishCard {
        id: card

        anchors.fill: parent
        offer: panel.offer
        headingMargin: close.width
        onAdd: panel.add()
        onRemove: panel.remove()
    }

    ImageButton {
        id: close

        objectName: "close"
        anchors.right: parent.right
        width: Resizer.value(60)
        height: width
        colors: "recommendedItems.button"
        source: Theme.image("recClose")
        fallback: Embedded.close
        onClicked: panel.dismissed()
    }
}
