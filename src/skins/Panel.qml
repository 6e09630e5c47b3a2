import QtQuick

// The rounded panel in the middle of an overlay.
Rectangle {
    anchors.centerIn: parent
    radius: Resizer.value(20)

    TapBlocker {}
}
