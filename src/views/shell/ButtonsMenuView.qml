pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property ButtonsMenuFrame frame

    colors: "RootButtonsMenu"
    onBackdropClicked: frame.tapBeside()

    Panel {
        width: 0.83 * view.width
        height: content.height + Resizer.value(60)
        color: Theme.color("RootButtonsMenu.bg")

        ScrollColumn {
            id: content

            anchors.centerIn: parent
            width: 0.75 * view.width
            maximumHeight: 0.8 * view.height - Resizer.value(40)
            spacing: Resizer.value(15)

            DialogTitle {
                colors: view.colors
                text: Translates.textOrSelf(view.frame.title)
            }

            Label {
                objectName: "message"
                width: parent.width
                topPadding: Resizer.value(10)
                bottomPadding: Resizer.value(15)
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                size: "middle"
                color: Theme.color("RootButtonsMenu.fontMessage")
                text: Translates.textOrSelf(view.frame.message)
            }

            Repeater {
                model: view.frame.buttons

                TextButton {
                    required property int index
                    required property menuButtonRow record

                    objectName: record.operation
                    x: (content.width - width) / 2
                    width: 0.625 * view.width
                    round: Resizer.value(20)
                    colors: "RootButtonsMenu.button"
                    text: Translates.hashToText(record.text)
                    onClicked: view.frame.press(index)
                }
            }
        }
    }
}
