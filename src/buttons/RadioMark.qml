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
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        visible: mark.active
        width: parent.width * 0.35 / 0.6
        height: width
        radius: width / 2
        color: Theme.color(mark.colors + ".center")
    }
}
