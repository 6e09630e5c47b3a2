import QtQuick
import Venue.Controls
import Venue.Items

// A row of the basket. At count 0 it is dimmed and offers to put the dish back.
Item {
    id: row

    required property basketRow record
    property alias showSeparator: separator.visible
    readonly property bool removed: record.amount === 0

    signal plus
    signal minus

    objectName: "line:" + record.dishId
    implicitHeight: Math.max(picture.y + picture.height, texts.y + texts.height) + Resizer.value(20)

    Picture {
        id: picture

        objectName: "picture"
        x: Resizer.value(20)
        y: Resizer.value(20)
        width: Resizer.value(130)
        height: width
        source: row.record.picture
        fallback: Theme.noItem("ICON")
    }

    Column {
        id: texts

        anchors.left: picture.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Resizer.value(20)
        spacing: Resizer.value(14)

        Label {
            objectName: "title"
            width: parent.width
            topPadding: Resizer.value(6)
            maximumLineCount: 2
            text: row.record.title
            color: Theme.color("RootBasket.item.font")
        }

        Item {
            id: costLine

            width: parent.width
            height: Resizer.value(64)

            Label {
                objectName: "cost"
                anchors.verticalCenter: parent.verticalCenter
                text: row.record.cost
                font.bold: true
                color: Theme.color("RootBasket.item.fontPrice")
            }

            SimpleCounter {
                objectName: "count"
                anchors.right: stepper.left
                anchors.rightMargin: Resizer.value(26)
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.removed
                colors: "RootBasket.item.counter"
                text: row.record.amount
            }

            Stepper {
                id: stepper

                anchors.right: parent.right
                width: Resizer.value(196)
                height: parent.height
                visible: !row.removed
                colors: "RootBasket.item.button2"
                onMinus: row.minus()
                onPlus: row.plus()
            }
        }

        Row {
            visible: row.record.modifiers !== ""

            Label {
                id: plusMark

                anchors.baseline: modifiers.baseline
                width: Resizer.value(34)
                text: "+"
                size: "main"
                color: modifiers.color
            }

            Label {
                id: modifiers

                objectName: "modifiers"
                width: texts.width - plusMark.width
                maximumLineCount: 3
                text: row.record.modifiers
                size: "middle"
                color: Theme.color("RootBasket.item.font")
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: row.removed
        opacity: 0.5
        color: Theme.color("RootBasket.item.disabled")
    }

    TextButton {
        objectName: "putBack"
        anchors.right: texts.right
        y: texts.y + costLine.y
        width: Resizer.value(330)
        height: costLine.height
        visible: row.removed
        colors: "RootBasket.item.button"
        fontSize: "add"
        text: Translates.hashToText("RootBasket.button.title.return")
        onClicked: row.plus()
    }

    Separator {
        id: separator

        color: Theme.color("RootBasket.item.sep")
    }
}
