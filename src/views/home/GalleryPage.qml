pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

GridView {
    id: page

    required property PlaceFrame frame
    readonly property int gap: 2

    objectName: "gallery"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    topMargin: Resizer.value(30)
    bottomMargin: topMargin
    cellWidth: Math.floor(width / 3)
    cellHeight: Math.round(Resizer.value(178)) + gap
    model: frame.gallery.tiles

    delegate: GalleryItem {
        width: page.cellWidth - page.gap
        height: page.cellHeight - page.gap
        onClicked: page.frame.gallery.open(record.pictureId)
        onFailed: page.frame.gallery.drop(record.preview)
    }

    ScrollIndicator {
        scroller: page
    }
}
