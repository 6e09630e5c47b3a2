pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property MyOrderFrame frame
    readonly property string number: frame.number

    colors: "RootMyOrder"
    onNumberChanged: scroller.contentY = 0

    ScrollerSkin {
        id: scroller

        anchors.top: parent.top
        anchors.bottom: band.top
        width: parent.width
        contentHeight: content.height

        Column {
            id: content

            width: view.width

            OrderFact {
                objectName: "number"
                title: "RootMyOrder.label.title.orderNumber"
                value: view.number
            }

            OrderFact {
                objectName: "date"
                title: "RootMyOrder.label.title.orderDate"
                value: view.frame.date
            }

            OrderFact {
                objectName: "status"
                title: "RootMyOrder.label.title.orderStatus"
                value: view.frame.status
                valueColor: Theme.statusColor(view.frame.statusCode, "RootMyOrder.font2")
            }

            OrderFact {
                objectName: "cost"
                title: "RootMyOrder.label.title.orderCost"
                value: view.frame.cost
                last: true
            }

            Repeater {
                model: view.frame.products

                Product {
                    width: view.width
                }
            }
        }
    }

    Item {
        id: band

        anchors.bottom: parent.bottom
        width: parent.width
        height: Resizer.value(140)

        Rectangle {
            anchors.fill: parent
            color: Theme.color("RootMyOrder.bg2")
            opacity: Theme.alpha("MyOrderBottom")
        }

        TextButton {
            objectName: "repeat"
            anchors.centerIn: parent
            width: 0.6 * parent.width
            enabled: view.frame.canRepeat
            colors: "RootMyOrder.button"
            fontSize: "big"
            text: Translates.hashToText("RootMyOrder.button.title.repeat")
            onClicked: view.frame.repeat()
        }
    }
}
