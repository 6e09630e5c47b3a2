pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property SplitFrame frame
    readonly property color separatorColor: Theme.color("RootSplit.sep")

    colors: "RootSplit"

    Panel {
        width: content.width
        height: Math.round(content.height)
        color: Theme.color("RootSplit.bg")

        ScrollColumn {
            id: content

            width: Math.round(Resizer.value(640))
            maximumHeight: view.height - Resizer.value(40)

            DialogHeader {
                text: view.frame.title
                color: Theme.color("RootSplit.fontTitle")
                closeColors: "RootSplit.button3"
                closeSource: Theme.image("splitClose")
                onClosed: view.frame.close()
            }

            Rectangle {
                width: parent.width
                height: Math.ceil(Resizer.value(view.frame.rows.count < 4 ? 80 * view.frame.rows.count : 360))
                color: Theme.color("RootSplit.bg2")

                ScrollList {
                    objectName: "variants"
                    anchors.fill: parent
                    model: view.frame.rows

                    delegate: SplitItem {
                        required property int index

                        width: content.width
                        onClicked: view.frame.select(index)
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: view.separatorColor
                }

                Separator {
                    color: view.separatorColor
                }
            }

            Label {
                objectName: "total"
                width: parent.width
                height: Resizer.value(90)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                text: view.frame.price
                size: "main"
                font.bold: true
                color: Theme.color("RootSplit.fontPrice")
            }

            Item {
                width: parent.width
                height: Resizer.value(96)

                SimpleCounter {
                    objectName: "quantity"
                    anchors.right: stepper.left
                    anchors.rightMargin: Resizer.value(26)
                    anchors.verticalCenter: stepper.verticalCenter
                    colors: "RootSplit.counter"
                    text: view.frame.quantity
                }

                Stepper {
                    id: stepper

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Resizer.value(260)
                    height: Resizer.value(72)
                    colors: "RootSplit.button2"
                    minusEnabled: view.frame.quantity > 1
                    onMinus: view.frame.minus()
                    onPlus: view.frame.plus()
                }

                Separator {
                    color: view.separatorColor
                }
            }

            Item {
                width: parent.width
                height: Resizer.value(128)

                TextButton {
                    objectName: "ok"
                    anchors.fill: parent
                    anchors.margins: Resizer.value(24)
                    colors: "RootSplit.button"
                    text: Translates.hashToText("RootSplit.button.title.ok")
                    onClicked: view.frame.add()
                }
            }
        }
    }
}
