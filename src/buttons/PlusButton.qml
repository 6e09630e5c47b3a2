import QtQuick

FilledButton {
    id: button

    // "PLUS" or "MINUS".
    property string style: "PLUS"

    Rectangle {
        id: bar

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: 0.6 * Math.min(button.width, button.height)
        height: Resizer.value(4)
        radius: height / 2
        color: Theme.color(button.colors + ".font")
    }

    Rectangle {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        visible: button.style !== "MINUS"
        width: bar.height
        height: bar.width
        radius: bar.radius
        color: bar.color
    }
}
