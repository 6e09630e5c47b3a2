import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Rectangle {
    id: view

    required property NotifyFrame frame

    color: Theme.color("RootNotify.bg")

    TapBlocker {}

    ScrollColumn {
        id: content

        x: Resizer.value(15)
        y: Resizer.value(5)
        width: view.width - 2 * x
        maximumHeight: view.height - Resizer.value(120) - y
        spacing: Resizer.value(10)

        Picture {
            id: picture

            objectName: "picture"
            width: parent.width
            height: view.height / 3
            visible: String(source) !== "" && !failed
            source: view.frame.picture

            BusyIndicatorSkin {
                anchors.centerIn: parent
                visible: !picture.ready
            }
        }

        Label {
            objectName: "title"
            width: parent.width
            size: "main"
            color: Theme.color("RootNotify.fontTitle")
            text: view.frame.title
        }

        Label {
            objectName: "text"
            width: parent.width
            color: Theme.color("RootNotify.fontMessage")
            text: view.frame.text
            onTextChanged: content.contentY = 0
        }
    }

    TextButton {
        objectName: "close"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Resizer.value(20)
        width: view.width / 2
        round: Resizer.value(20)
        colors: "RootNotify.button"
        fontSize: "add"
        text: view.frame.caption
        onClicked: view.frame.close()
    }
}
