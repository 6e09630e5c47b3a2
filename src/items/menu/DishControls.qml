import QtQuick
import Venue.Controls
import Venue.Items

// The add button of a dish, or minus and plus in its place, and the count badge after it.
Item {
    id: controls

    required property dishOffer offer
    // The style that holds `counter`, `button` and `button2`.
    property string colors: "RootItems.item"
    property real buttonWidth: Resizer.value(220)
    // Puts the badge before the buttons.
    property bool countFirst: false

    signal add
    signal remove

    implicitWidth: buttonWidth + Resizer.value(80)
    implicitHeight: Resizer.value(60)

    TextButton {
        id: addButton

        objectName: "add"
        x: controls.countFirst ? controls.width - width : 0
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

    Item {
        objectName: "count"
        x: (controls.countFirst ? 0 : addButton.width) + Resizer.value(16)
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
}
