import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property OrderFrame frame
    // Above a soft keyboard only the total and the button stay put, and the other sums follow the fields.
    readonly property bool compact: height < Resizer.value(850)
    readonly property real margin: Resizer.value(20)

    function scrollTo(position: real) {
        scroller.cancelFlick();
        scroller.contentY = Math.max(0, Math.min(position, scroller.contentHeight - scroller.height));
    }

    colors: "RootOrder"

    Connections {
        target: view.frame

        function onScrollRequested(position: real) {
            view.scrollTo(position);
        }

        function onPayChoiceRequested() {
            view.scrollTo(form.payBlockY);
        }
    }

    ScrollerSkin {
        id: scroller

        objectName: "fields"
        anchors.top: parent.top
        anchors.bottom: bottomBlock.top
        width: parent.width
        contentHeight: content.height
        onContentYChanged: view.frame.setVerticalScrollPosition(contentY)

        Column {
            id: content

            padding: view.margin
            spacing: Resizer.value(28)

            OrderForm {
                id: form

                width: view.width - 2 * view.margin
                frame: view.frame
            }

            OrderSummary {
                width: form.width
                visible: view.compact
                showTotal: false
                sums: view.frame.sums
                deafEnabled: view.frame.deafShown
                deaf: view.frame.deaf
                onDeafToggled: view.frame.toggleDeaf()
            }
        }
    }

    Item {
        id: bottomBlock

        anchors.bottom: parent.bottom
        width: parent.width
        height: send.height + (view.compact ? view.margin : summary.height + 2.5 * view.margin)

        Rectangle {
            anchors.fill: parent
            color: Theme.color("RootOrder.bg2")
            opacity: Theme.alpha("orderBottom")
        }

        OrderSummary {
            id: summary

            x: view.margin
            y: view.margin
            width: form.width
            visible: !view.compact
            sums: view.frame.sums
            deafEnabled: view.frame.deafShown
            deaf: view.frame.deaf
            onDeafToggled: view.frame.toggleDeaf()
        }

        Column {
            objectName: "total"
            x: view.margin
            anchors.verticalCenter: send.verticalCenter
            visible: view.compact

            Label {
                text: Translates.hashToText("RootOrder.label.title.fullPrice")
                size: "small"
                color: Theme.color("RootOrder.fontPrice2")
            }

            Label {
                text: view.frame.sums.fullPrice
                font.bold: true
                color: Theme.color("RootOrder.fontPrice2")
            }
        }

        TextButton {
            id: send

            objectName: "send"
            x: view.compact ? parent.width - width - view.margin : (parent.width - width) / 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: view.compact ? view.margin / 2 : view.margin
            width: 0.6 * parent.width
            round: Resizer.value(20)
            colors: "RootOrder.button"
            fontSize: "big"
            text: Translates.hashToText("RootOrder.button.title.send")
            onClicked: view.frame.send()
        }
    }
}
