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

    Picture {
        id: picture

        objectName: "picture"
        x: Resizer.value(10)
        y: x
        width: height
        height: row.height - 2 * y
        source: row.record.picture
        fallback: Theme.noItem("ICON")

        Label {
            objectName: "loading"
            anchors.centerIn: parent
            visible: picture.loading && !picture.ready
            text: Translates.hashToText("ImageLoad.label.title.download")
            size: "middle"
            color: Theme.color("RootItems.item.fontLoad")
        }
    }

    Label {
        id: title

        objectName: "title"
        x: picture.x + picture.width + Resizer.value(20)
        y: Resizer.value(9)
        width: row.width - x - Resizer.value(16)
        maximumLineCount: 1
        text: row.record.title
        font.bold: true
        color: Theme.color("RootItems.item.fontTitle")
    }

    Label {
        id: description

        objectName: "description"
        x: title.x
        y: title.y + title.height
        width: title.width
        visible: text !== ""
        maximumLineCount: 2
        lineHeight: 0.92
        text: row.record.description
        size: "middle"
        color: Theme.color("RootItems.item.fontDescription")
    }

    Label {
        id: price

        objectName: "price"
        x: title.x
        y: description.y + (description.text !== "" ? description.height : 0) + Resizer.value(4)
        text: row.record.price
        color: Theme.color("RootItems.item.fontPrice")
    }

    Label {
        objectName: "oldPrice"
        anchors.baseline: price.baseline
        x: price.x + price.width + Resizer.value(16)
        text: row.record.oldPrice
        size: "middle"
        font.strikeout: true
        color: Theme.color("RootItems.item.fontOld")
    }

    DishControls {
        id: controls

        x: title.x
        y: picture.y + picture.height - height
        offer: row.record
        onAdd: row.add()
        onRemove: row.remove()
    }

    Picture {
        objectName: "star"
        anchors.verticalCenter: controls.verticalCenter
        x: title.x + title.width - width
        width: Resizer.value(40)
        height: width
        visible: row.record.favorite
        source: Theme.image("favoriteItem")
        fallback: Embedded.review_star_active
    }

    Separator {
        color: Theme.color("RootItems.item.sep")
    }
}
