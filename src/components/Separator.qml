import QtQuick

// A line along the bottom edge of its parent.
Rectangle {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 1
    // The software renderer loses a thin opaque rectangle that lies between two pixel rows.
    opacity: 0.99
}
