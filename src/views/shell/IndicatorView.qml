import QtQuick
import Venue.Controls
import Venue.Views

Rectangle {
    id: view

    required property IndicatorFrame frame

    color: Theme.color("main.bg")

    TapBlocker {}

    Picture {
        anchors.fill: parent
        cover: true
        source: Embedded.splash
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Resizer.value(280)
        spacing: Resizer.value(30)

        WayOn {
            objectName: "repeat"
            visible: view.frame.failed
            text: Translates.hashToText("RootIndicator.button.title.repeat")
            onClicked: view.frame.repeat()
        }

        WayOn {
            objectName: "quit"
            visible: view.frame.canQuit
            text: Translates.hashToText("RootIndicator.button.title.quit")
            onClicked: view.frame.quit()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Resizer.value(250)
        color: Theme.color("RootIndicator.bg")
        opacity: Theme.alpha("indicatorMessageBg")
    }

    BusyIndicatorSkin {
        id: spinner

        objectName: "spinner"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Resizer.value(170)
        visible: !view.frame.failed && !view.frame.offline
        symbolColor: Theme.color("RootIndicator.indicator")
    }

    Picture {
        anchors.fill: spinner
        source: view.frame.failed ? Embedded.error : view.frame.offline ? Embedded.no_connection : ""
    }

    Label {
        objectName: "status"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Resizer.value(140)
        leftPadding: Resizer.value(30)
        rightPadding: leftPadding
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 3
        color: Theme.color("RootIndicator.font")
        text: Translates.textOrSelf(view.frame.status)
    }

    component WayOn: TextButton {
        width: Resizer.value(270)
        round: Resizer.value(20)
        colors: "RootIndicator.button"
    }
}
