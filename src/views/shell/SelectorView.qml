pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Views

OverlaySkin {
    id: view

    required property SelectorFrame frame

    colors: "RootSelector"
    onBackdropClicked: frame.tapBeside()

    Panel {
        width: Resizer.value(500)
        height: Resizer.value(380)
        color: Theme.color("RootSelector.bg")

        Grid {
            padding: Resizer.value(20)
            spacing: Resizer.value(20)
            columns: 4

            Repeater {
                model: view.frame.allowed

                TextButton {
                    required property int index
                    required property bool modelData

                    objectName: "number:" + text
                    width: Resizer.value(100)
                    height: width
                    round: Resizer.value(20)
                    enabled: modelData
                    colors: "RootSelector.button2"
                    text: index + 1
                    onClicked: view.frame.choose(index + 1)
                }
            }
        }

        TextButton {
            objectName: "close"
            x: Resizer.value(125)
            y: Resizer.value(280)
            width: Resizer.value(250)
            round: Resizer.value(20)
            colors: "RootSelector.button"
            text: Translates.hashToText("RootSelector.button.title.close")
            onClicked: view.frame.close()
        }
    }
}
