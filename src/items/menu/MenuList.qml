pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

// The rows of a menu section, on the section list and on the home page.
ScrollList {
    id: list

    required property MenuListing listing
    readonly property bool lowSections: listing.sectionType === "SIMPLE" || listing.sectionType === "NO_IMAGE"
    // In whole pixels, so that the list's estimate of a far row's place is exact.
    readonly property int rowHeight: Math.round(Resizer.value(listing.listsDishes ? 250 : lowSections ? 120 : 210))
    readonly property int pitch: rowHeight + spacing

    function bringIntoView(row: int) {
        positionViewAtIndex(listing.topRowFor(row, pitch, height), ListView.Beginning);
        positionViewAtIndex(row, ListView.Contain);
    }

    objectName: "rows"
    spacing: 1
    // One row ahead on either side, whose picture loads before it is seen.
    cacheBuffer: pitch
    model: listing.rows
    delegate: listing.listsDishes ? dishDelegate : sectionDelegate

    Component {
        id: sectionDelegate

        Section {
            required property int index

            width: list.width
            height: list.rowHeight
            look: list.listing.sectionType
            onClicked: list.listing.open(index)
        }
    }

    Component {
        id: dishDelegate

        DishRow {
            required property int index

            width: list.width
            height: list.rowHeight
            onClicked: list.listing.open(index)
            onAdd: list.listing.add(index)
            onRemove: list.listing.remove(index)
        }
    }
}
