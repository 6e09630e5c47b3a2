import QtQuick
import Venue.Controls
import Venue.Items

// A product of a past order.
Item {
    id: row

    required property productRow record

    objectName: "product"
    height: Resizer.value(180)

    Picture {
        id: picture

        x: Resizer.value(20)
        y: x
        width: parent.height - 2 * y
        height: width
        source: row.record.picture
        fallback: Theme.noItem("ICON")

        LoadingText {
            size: "small"
            color: Theme.color("RootItems.item.fontLoad")
        }
    }

    Column {
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.margins: Resizer.value(20)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Resizer.value(14)

        Label {
            width: parent.width
            maximumLineCount: 2
            text: row.record.name
            color: Theme.color("RootItems.item.fontTitle")
        }

        Row {
            spacing: Resizer.value(30)

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: row.record.price
                font.bold: true
                color: Theme.color("RootItems.item.fontPrice")
            }

            SimpleCounter {
                colors: "RootItems.item.counter"
                text: row.record.amount
            }
        }
    }

    Separator {
        color: Theme.color("RootItems.item.sep")
    }
}
