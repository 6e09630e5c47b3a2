import QtQuick
import Venue.Controls
import Venue.Items

// A sub-section of the menu.
RippleArea {
    id: row

    required property sectionRow record
    // "NO_IMAGE", "SIMPLE", "JUST_IMAGE" or "BORDERED_IMAGE"; anything else is drawn as "IMAGE_WITH_TITLE".
    required property string look
    readonly property bool plain: look === "NO_IMAGE"
    readonly property bool tile: !plain && look !== "SIMPLE"
    readonly property bool bordered: look === "BORDERED_IMAGE"
    readonly property bool titled: !bordered && look !== "JUST_IMAGE"

    objectName: "section:" + record.sectionId
    colors: "RootPlace.menu.section"

    Rectangle {
        anchors.fill: parent
        color: Theme.color("RootPlace.menu.section.bg")
        opacity: Theme.alpha("bg")
    }

    Picture {
        objectName: "picture"
        x: row.bordered ? 2 : row.tile ? 0 : Resizer.value(15)
        y: x
        width: row.tile ? row.width - 2 * x : height
        height: row.height - 2 * y
        visible: !row.plain
        cover: row.tile
        storedSource: row.plain ? "" : row.record.picture
        fallback: row.plain ? "" : Theme.noItem(row.tile ? "PANEL" : "ICON")
    }

    Rectangle {
        width: parent.width
        height: title.height
        visible: row.tile && row.titled
        color: Theme.color("RootPlace.menu.section.title.bg")
        opacity: Theme.alpha("sectionTitle")
    }

    Label {
        id: title

        objectName: "title"
        x: Resizer.value(row.tile ? 45 : row.plain ? 60 : 120)
        width: row.tile ? row.width - x : Resizer.value(580)
        height: row.tile ? Resizer.value(60) : row.height
        visible: row.titled
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        text: row.record.title
        size: "main"
        color: Theme.color("RootPlace.menu.section.title.font")
    }

    Separator {
        visible: !row.bordered
        color: Theme.color("RootPlace.menu.section.sep")
    }
}
