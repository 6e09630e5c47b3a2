import QtQuick

// The usual thin bar along the right edge of a scroller, which shows where it stands while it moves.
// Declared inside the scroller, it stays out of the scrolling content.
Rectangle {
    id: indicator

    required property Flickable scroller
    readonly property bool active: scroller.moving

    objectName: "indicator"
    parent: scroller
    x: scroller.width - width - Resizer.value(4)
    // The margins of a list lie outside its content: the bar keeps to the scroller.
    y: Math.max(0, Math.min(scroller.visibleArea.yPosition, 1 - scroller.visibleArea.heightRatio)) * scroller.height
    z: 1
    width: Resizer.value(6)
    height: scroller.visibleArea.heightRatio * scroller.height
    radius: width / 2
    visible: scroller.visibleArea.heightRatio < 1
    opacity: active ? 1 : 0
    // Grey with a light rim, so that it shows on a light page and on pictures alike.
    color: "#b0707070"
    border.width: 1
    border.color: "#80ffffff"

    Behavior on opacity {
        NumberAnimation {
            duration: indicator.active ? 100 : 450
        }
    }
}
