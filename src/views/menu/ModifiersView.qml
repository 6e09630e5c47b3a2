pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property ModifiersFrame frame

    colors: "RootModifiers"

    Panel {
        id: panel

        width: Math.round(parent.width - Resizer.value(40))
        height: Math.round(parent.height - Resizer.value(60))
        color: Theme.color("RootModifiers.header.bg")

        DialogHeader {
            id: header

            text: Translates.hashToText("RootModifiers.label.title.header")
            fontSize: "main"
            color: Theme.color("RootModifiers.header.font")
            closeColors: "RootModifiers.button3"
            closeSource: Theme.image("modifiersClose")
            onClosed: view.frame.close()
        }

        // Reaches up under the list, which covers its upper corners.
        Rectangle {
            anchors.fill: bar
            anchors.topMargin: -radius
            radius: panel.radius
            color: Theme.color("RootModifiers.bg2")
        }

        Rectangle {
            anchors.top: header.bottom
            anchors.bottom: bar.top
            width: parent.width
            color: Theme.color("RootModifiers.bg")

            ScrollList {
                objectName: "boxes"
                anchors.fill: parent
                spacing: Resizer.value(16)
                reuseItems: false // A box makes its rows for one group.
                model: view.frame.boxes

                delegate: ModifierBox {
                    required property int index

                    width: panel.width
                    onTapped: row => view.frame.tap(index, row)
                }
            }
        }

        Item {
            id: bar

            readonly property real margin: Resizer.value(20)

            anchors.bottom: parent.bottom
            width: parent.width
            height: Resizer.value(195)

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: ok.y
                spacing: bar.margin

                Label {
                    objectName: "total"
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.frame.price
                    font.bold: true
                    color: Theme.color("RootModifiers.font")
                }

                SimpleCounter {
                    objectName: "quantity"
                    anchors.verticalCenter: parent.verticalCenter
                    colors: "RootModifiers.counter"
                    text: view.frame.quantity
                }
            }

            Stepper {
                x: bar.margin
                y: ok.y
                width: ok.width
                height: ok.height
                colors: "RootModifiers.button2"
                minusEnabled: view.frame.quantity > 1
                onMinus: view.frame.minus()
                onPlus: view.frame.plus()
            }

            TextButton {
                id: ok

                objectName: "ok"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: bar.margin
                width: (bar.width - 3 * bar.margin) / 2
                colors: "RootModifiers.button"
                text: Translates.hashToText("RootModifiers.button.title.ok")
                onClicked: view.frame.confirm()
            }
        }
    }
}
