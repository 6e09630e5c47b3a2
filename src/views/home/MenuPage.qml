import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

// The top level of the menu, below the news strip.
Item {
    id: page

    required property PlaceFrame frame
    readonly property bool empty: frame.menu.rows.count === 0
    readonly property int newsHeight: frame.strip.count > 0 ? Math.round(Resizer.value(250)) : 0

    objectName: "menu"

    MenuList {
        id: list

        anchors.fill: parent
        topMargin: page.newsHeight
        visible: !page.empty
        listing: page.frame.menu
        // A list keeps its place when the margin grows with the window, which would cut the strip.
        onTopMarginChanged: {
            if (contentY < originY) {
                contentY = originY - topMargin;
            }
        }
    }

    NewsPanel {
        objectName: "strip"
        parent: list.contentItem
        y: list.originY - height
        width: page.width
        height: page.newsHeight
        visible: height > 0
        strip: page.frame.strip
    }

    EmptyText {
        anchors.verticalCenterOffset: page.newsHeight / 2
        visible: page.empty
        text: Translates.hashToText("RootPlace.label.message.menuEmpty")
        color: Theme.color("RootPlace.menu.font")
    }
}
