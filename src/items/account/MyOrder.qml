import QtQuick
import Venue.Controls
import Venue.Items

// A row of the order history, under its period's heading if it is the first of that period.
Column {
    id: row

    required property orderRow record

    signal clicked

    Item {
        objectName: "heading"
        width: row.width
        height: Resizer.value(80)
        visible: row.record.heading !== ""

        Rectangle {
            anchors.fill: parent
            color: Theme.color("RootMyOrders.block.bg")
            opacity: Theme.alpha("myOrdersTitle")
        }

        Label {
            x: title.x
            anchors.verticalCenter: parent.verticalCenter
            text: Translates.hashToText(row.record.heading)
            color: Theme.color("RootMyOrders.block.font")
        }
    }

    RippleArea {
        objectName: "order:" + row.record.pos
        width: row.width
        height: Resizer.value(100)
        colors: "RootMyOrders.item"
        onClicked: row.clicked()

        Label {
            id: title

            x: Resizer.value(30)
            anchors.bottom: parent.verticalCenter
            width: cost.x - x - Resizer.value(10)
            maximumLineCount: 1
            text: row.record.title
            color: Theme.color("RootMyOrders.item.fontName")
        }

        Label {
            id: cost

            anchors.right: arrow.left
            anchors.baseline: title.baseline
            text: row.record.cost
            color: Theme.color("RootMyOrders.item.fontPrice")
        }

        Label {
            anchors.left: title.left
            anchors.right: arrow.left
            anchors.top: parent.verticalCenter
            maximumLineCount: 1
            text: row.record.status
            color: Theme.statusColor(row.record.statusCode, "RootMyOrders.item.fontStatus")
        }

        Picture {
            id: arrow

            anchors.right: parent.right
            width: Resizer.value(String(source) ? 70 : 30)
            height: parent.height
            source: Theme.image("myOrdersArrow")
        }

        Separator {
            height: Math.max(1, Math.round(Resizer.value(2)))
            color: Theme.color("RootMyOrders.item.sep")
        }
    }
}
