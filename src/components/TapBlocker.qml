import QtQuick

// Keeps taps and the wheel from whatever lies below its parent.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
