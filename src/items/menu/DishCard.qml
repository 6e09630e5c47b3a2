import QtQuick
import Venue.Controls
import Venue.Items

// What the dish rows, the recommendation cards and the favourite rows have in common:
// a dish's picture, texts and buttons.
Item {
    id: card

    required property dishOffer offer
    // A line above the dish's name, and one below it.
    property alias heading: heading.text
    property alias description: description.text
    property bool starred: false
    // The room that the heading leaves free at the right.
    property alias headingMargin: heading.rightPadding

    signal add
    signal remove

    implicitHeight: Resizer.value(250)

    Picture {
        id: picture

        objectName: "picture"
        x: Resizer.value(10)
        y: x
        width: height
        height: parent.height - 2 * y
        source: card.offer.picture
        fallback: Theme.noItem("ICON")

        LoadingText {
            color: Theme.color("RootItems.item.fontLoad")
        }
    }

    Column {
        id: texts

        anchors.left: picture.right
        anchors.leftMargin: Resizer.value(20)
        anchors.right: parent.right
        anchors.rightMargin: Resizer.value(16)
        y: Resizer.value(9)
        spacing: Resizer.value(2)

        Label {
            id: heading

            objectName: "heading"
            width: parent.width
            visible: text !== ""
            maximumLineCount: 2
            size: "sMiddle"
            color: Theme.color("recommendedItems.font")
        }

        Label {
            objectName: "title"
            width: parent.width
            maximumLineCount: 1
            text: card.offer.title
            font.bold: true
            color: Theme.color("RootItems.item.fontTitle")
        }

        Label {
            id: description

            objectName: "description"
            width: parent.width
            visible: text !== ""
            maximumLineCount: 2
            lineHeight: 0.92
            size: "middle"
            color: Theme.color("RootItems.item.fontDescription")
        }

        Row {
            spacing: Resizer.value(16)

            Label {
                id: price

                objectName: "price"
                text: card.offer.price
                color: Theme.color("RootItems.item.fontPrice")
            }

            Label {
                objectName: "oldPrice"
                anchors.baseline: price.baseline
                text: card.offer.oldPrice
                size: "middle"
                font.strikeout: true
                color: Theme.color("RootItems.item.fontOld")
            }
        }
    }

    DishControls {
        id: controls

        anchors.left: texts.left
        anchors.bottom: picture.bottom
        offer: card.offer
        onAdd: card.add()
        onRemove: card.remove()
    }

    Picture {
        objectName: "star"
        anchors.right: parent.right
        anchors.rightMargin: Resizer.value(16)
        anchors.verticalCenter: controls.verticalCenter
        width: Resizer.value(40)
        height: width
        visible: card.starred
        source: Theme.image("favoriteItem")
        fallback: Embedded.review_star_active
    }
}
