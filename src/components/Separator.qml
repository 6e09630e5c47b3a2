import QtQuick

// A line along the bottom edge of its parent.
Rectangle {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 1
}
