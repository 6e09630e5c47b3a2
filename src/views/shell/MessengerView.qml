import QtQuick
import Venue.Controls
import Venue.Views

Rectangle {
    id: view

    required property Messenger frame

    color: Theme.color("RootMessenger.bg")

    TapBlocker {}

    Label {
        objectName: "message"
        anchors.centerIn: parent
        width: parent.width - 2 * close.width
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        size: "middle"
        color: Theme.color("RootMessenger.font")
        text: view.frame.text
    }

    ImageButton {
        id: close

        objectName: "close"
        anchors.right: parent.right
        width: Resizer.value(80)
        height: width
        colors: "RootMessenger.button"
        source: Embedded.messenger_close
        onClicked: view.frame.close()
    }
}
