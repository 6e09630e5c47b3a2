pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property BasketFrame frame
    readonly property bool empty: frame.rows.count === 0

    colors: "RootBasket"

    ScrollList {
        objectName: "lines"
        anchors.top: parent.top
        anchors.bottom: totals.top
        width: parent.width
        visible: !view.empty
        model: view.frame.rows

        delegate: Basket {
            required property int index

            width: view.width
            showSeparator: index < view.frame.rows.count - 1
            onPlus: view.frame.plus(index)
            onMinus: view.frame.minus(index)
        }
    }

    Item {
        id: totals

        anchors.bottom: parent.bottom
        width: parent.width
        height: Resizer.value(view.frame.discounted ? 230 : 160)
        visible: !view.empty

        Rectangle {
            anchors.fill: parent
            color: Theme.color("RootBasket.bg2")
            opacity: Theme.alpha("basketBottom")
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: checkout.top
            anchors.margins: Resizer.value(20)
            anchors.bottomMargin: Resizer.value(13)

            SumRow {
                objectName: "sum"
                title: "RootBasket.label.title.sum"
                value: view.frame.sum
            }

            SumRow {
                objectName: "discount"
                visible: view.frame.discounted
                title: "RootBasket.label.title.discount"
                value: view.frame.discount
            }

            SumRow {
                objectName: "paySum"
                visible: view.frame.discounted
                title: "RootBasket.label.title.paySum"
                value: view.frame.paySum
            }
        }

        TextButton {
            id: checkout

            objectName: "checkout"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Resizer.value(17)
            width: 0.6 * parent.width
            enabled: view.frame.canCheckout
            colors: "RootBasket.button"
            fontSize: "big"
            text: Translates.hashToText("RootBasket.button.title.checkout")
            onClicked: view.frame.checkout()
        }
    }

    Column {
        anchors.centerIn: parent
        visible: view.empty
        spacing: Resizer.value(40)

        Label {
            objectName: "empty"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Translates.hashToText("RootBasket.label.text.emptyBasket")
            color: Theme.color("RootBasket.font")
        }

        TextButton {
            objectName: "toMenu"
            width: 0.6 * view.width
            colors: "RootBasket.button"
            fontSize: "big"
            text: Translates.hashToText("RootBasket.button.title.toMenu")
            onClicked: view.frame.backToMenu()
        }
    }

    component SumRow: ColumnedLabel {
        width: parent.width
        height: Resizer.value(35)
        maxDisplayedLines: 1
        fontColor: Theme.color("RootBasket.font")
    }
}
