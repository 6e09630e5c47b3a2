import QtQuick
import Venue.Controls

// One wheel of the time picker: a value between two arrows. It never changes the value itself.
Column {
    id: wheel

    required property string colors
    property alias text: value.text

    // +1 or -1.
    signal turned(int step)

    width: Resizer.value(140)

    ImageButton {
        objectName: "up"
        width: wheel.width
        height: Resizer.value(60)
        colors: wheel.colors + ".button2"
        source: Theme.image("timePickerUp")
        fallback: Embedded.wheel_up
        onClicked: wheel.turned(1)

        Separator {
            color: Theme.color(wheel.colors + ".sep")
        }
    }

    Label {
        id: value

        width: wheel.width
        height: width * 2 / 3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: "main"
        color: Theme.color(wheel.colors + ".font")

        Separator {
            color: Theme.color(wheel.colors + ".sep")
        }
    }

    ImageButton {
        objectName: "down"
        width: wheel.width
        height: Resizer.value(60)
        colors: wheel.colors + ".button2"
        source: Theme.image("timePickerBot")
        fallback: Embedded.wheel_down
        onClicked: wheel.turned(-1)
    }
}
