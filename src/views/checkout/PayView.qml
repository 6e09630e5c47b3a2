import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Rectangle {
    id: view

    required property PayFrame frame

    color: Theme.color("RootPay.bg")

    WebPane {
        anchors.fill: parent
        stage: view.frame.stage
    }

    ScrollColumn {
        anchors.centerIn: parent
        width: 0.8 * view.width
        maximumHeight: view.height - Resizer.value(40)
        visible: view.frame.menuShown
        spacing: Resizer.value(15)

        Label {
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: "main"
            color: Theme.color("RootPay.fontTitle")
            text: Translates.hashToText(view.frame.title)
        }

        Label {
            objectName: "message"
            width: parent.width
            bottomPadding: Resizer.value(30)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.color("RootPay.fontMessage")
            text: Translates.hashToText(view.frame.message)
        }

        WayOn {
            objectName: "repeat"
            visible: view.frame.canRepeat
            text: Translates.hashToText("RootPay.button.title.repeat")
            onClicked: view.frame.repeat()
        }

        WayOn {
            objectName: "money"
            visible: view.frame.canChange
            text: Translates.hashToText("RootPay.button.title.money")
            onClicked: view.frame.payByMoney()
        }

        WayOn {
            objectName: "cancel"
            visible: view.frame.canCancel
            text: Translates.hashToText("RootPay.button.title.cancel")
            onClicked: view.frame.cancelOrder()
        }

        WayOn {
            objectName: "close"
            visible: view.frame.canClose
            text: Translates.hashToText("RootPay.button.title.close")
            onClicked: view.frame.close()
        }
    }

    Label {
        objectName: "offline"
        anchors.centerIn: parent
        width: 0.8 * view.width
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        color: Theme.color("RootPay.fontMessage")
        text: Translates.hashToText(view.frame.offlineText)
    }

    component WayOn: TextButton {
        width: parent.width
        colors: "RootPay.button"
    }
}
