import QtQuick

// What the buttons with a background have in common.
RippleArea {
    id: button

    // The diameter of the corners, in pixels; a plain rectangle unless it is given.
    property real round: 0

    radius: round / 2
    opacity: enabled ? 1 : 0.4
    // Fades as a whole: faded one by one, the caption would drown in the background.
    layer.enabled: !enabled

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: Theme.color(button.colors + ".bg")
    }
}
