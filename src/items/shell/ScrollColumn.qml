import QtQuick
import Venue.Controls

// A column as high as its items, which scrolls when they pass `maximumHeight`. Each showing starts at the top.
Item {
    default property alias items: column.data
    required property real maximumHeight
    property alias spacing: column.spacing
    property alias contentY: scroller.contentY

    implicitHeight: Math.min(column.height, maximumHeight)
    onVisibleChanged: contentY = 0

    ScrollerSkin {
        id: scroller

        anchors.fill: parent
        contentHeight: column.height

        Column {
            id: column

            width: scroller.width
        }
    }

    // Tells the guest that there is more.
    Rectangle {
        x: parent.width + width
        y: scroller.visibleArea.yPosition * parent.height
        width: Resizer.value(5)
        height: scroller.visibleArea.heightRatio * parent.height
        radius: width / 2
        visible: column.height > parent.height
        color: "#80808080"
    }
}
