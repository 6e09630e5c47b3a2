pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property MyOrdersFrame frame

    colors: "RootMyOrders"

    ScrollList {
        id: list

        objectName: "orders"
        anchors.fill: parent
        bottomMargin: view.frame.canLoad ? Resizer.value(140) : 0
        model: view.frame.rows

        delegate: MyOrder {
            required property int index

            width: view.width
            onClicked: view.frame.open(record.pos)
        }

        TextButton {
            objectName: "load"
            parent: list.contentItem
            x: (view.width - width) / 2
            y: list.originY + list.contentHeight + (list.bottomMargin - height) / 2
            width: view.width / 2
            visible: view.frame.canLoad
            colors: "RootMyOrders.button"
            text: Translates.hashToText("RootMyOrders.button.title.load")
            onClicked: view.frame.load()
        }
    }

    EmptyText {
        visible: view.frame.notice !== ""
        text: Translates.hashToText(view.frame.notice)
        color: Theme.color("RootMyOrders.font")
    }
}
