import QtQuick
import Venue.Controls
import Venue.Views

OverlaySkin {
    id: view

    required property BusyFrame frame

    colors: "RootBusy"

    Panel {
        width: Resizer.value(540)
        height: cancel.y + cancel.height + Resizer.value(20)
        color: Theme.color("RootBusy.bg")

        BusyIndicatorSkin {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Resizer.value(24)
            symbolColor: Theme.color("RootBusy.indicator")
        }

        Label {
            id: message

            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Resizer.value(110)
            width: Resizer.value(500)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            size: "middle"
            color: Theme.color("RootBusy.font")
            text: Translates.hashToText(view.frame.message)
        }

        TextButton {
            id: cancel

            objectName: "cancel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: message.bottom
            anchors.topMargin: Resizer.value(20)
            width: Resizer.value(320)
            round: Resizer.value(20)
            colors: "RootBusy.button"
            fontSize: "add"
            text: Translates.hashToText("RootBusy.button.title.cancel")
            onClicked: view.frame.cancel()
        }
    }
}
