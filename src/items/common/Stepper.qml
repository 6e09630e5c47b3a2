import QtQuick
import Venue.Controls

// A minus and a plus button, side by side across the item's width.
Row {
    id: stepper

    required property string colors
    property alias minusEnabled: minusButton.enabled

    signal minus
    signal plus

    spacing: Resizer.value(16)

    PlusButton {
        id: minusButton

        objectName: "minus"
        width: (stepper.width - stepper.spacing) / 2
        height: stepper.height
        style: "MINUS"
        colors: stepper.colors
        onClicked: stepper.minus()
    }

    PlusButton {
        objectName: "plus"
        width: minusButton.width
        height: stepper.height
        colors: stepper.colors
        onClicked: stepper.plus()
    }
}
