import QtQuick
import Venue.Controls
import Venue.Items

// An entry of the side menu or of a sub-menu.
SideButton {
    required property sideEntry record

    objectName: code
    height: Resizer.value(100)
    enabled: record.enabled
    colors: record.open ? "RootSide.button2" : "RootSide.button"
    code: record.code
    text: Translates.hashToText(record.title)
    source: Theme.image(record.picture)
    selector: record.hasSubMenu ? Theme.image("menuArrow") : ""
    separator: record.separator
}
