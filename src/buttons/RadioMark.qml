import QtQuick

// A ring, with a dot in it while active. It takes its size from the height of its row.
Rectangle {
    id: mark

    required property string colors
    required property bool active

    anchors.verticalCenter: parent.verticalCenter
    width: Math.round(0.6 * parent.height)
    height: width
    radius: width / 2
    color: Theme.color(colors + ".bg")
    border.color: Theme.color(colors + ".stroke")
    border.width: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: Math.round(0.125 / 0.6 * mark.width)
        visible: mark.active
        radius: width / 2
        color: Theme.color(mark.colors + ".center")
    }
}
