import QtQuick
import Venue.Controls
import Venue.Items

// The count badge of a dish, and after it the add button or minus and plus in its place.
// The buttons keep their place whether the badge shows or not.
Item {
    id: controls

    required property dishOffer offer
    // The style that holds `counter`, `button` and `button2`.
    property string colors: "RootItems.item"
    property real buttonWidth: Resizer.value(220)
    // The badge, with room for it to widen, and the gap after it.
    readonly property real countRoom: Resizer.value(64)

    signal add
    signal remove

    implicitWidth: countRoom + buttonWidth
    implicitHeight: Resizer.value(60)

    Item {
        objectName: "count"
        anchors.verticalCenter: parent.verticalCenter
        width: simple.width
        height: simple.height
        visible: controls.offer.count > 0

        SimpleCounter {
            id: simple

            visible: !controls.offer.multiple
            colors: controls.colors + ".counter"
            text: controls.offer.count
        }

        MultipleCounter {
            visible: controls.offer.multiple
            colors: simple.colors
            text: simple.text
        }
    }

    TextButton {
        id: addButton

        objectName: "add"
        x: controls.countRoom
        width: controls.buttonWidth
        height: parent.height
        visible: !controls.offer.stepping
        colors: controls.colors + ".button"
        fontSize: "add"
        text: Translates.hashToText("RootItems.item.button.title.basket")
        onClicked: controls.add()
    }

    Stepper {
        anchors.fill: addButton
        visible: controls.offer.stepping
        colors: controls.colors + ".button2"
        onMinus: controls.remove()
        onPlus: controls.add()
    }
}
