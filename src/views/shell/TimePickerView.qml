pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property TimePickerFrame frame

    colors: "RootTimePicker"
    onBackdropClicked: frame.tapBeside()

    Panel {
        width: view.width - Resizer.value(160)
        height: Resizer.value(400)
        color: Theme.color("RootTimePicker.bg")

        Label {
            objectName: "title"
            width: parent.width
            padding: Resizer.value(20)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            color: Theme.color("RootTimePicker.font")
            text: Translates.hashToText(view.frame.title)
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Resizer.value(70)
            spacing: Resizer.value(20)

            Repeater {
                model: view.frame.values.length

                Picker {
                    required property int index

                    objectName: "wheel:" + index
                    colors: view.colors
                    text: view.frame.values[index] ?? ""
                    onTurned: step => view.frame.turn(index, step)
                }
            }
        }

        TextButton {
            objectName: "ok"
            x: parent.width / 4
            y: Resizer.value(300)
            width: parent.width / 2
            round: Resizer.value(20)
            colors: "RootTimePicker.button"
            text: Translates.hashToText("RootTimePicker.button,title.ok")
            onClicked: view.frame.accept()
        }
    }
}
