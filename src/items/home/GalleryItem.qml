import QtQuick
import Venue.Controls
import Venue.Items

// A tile of the gallery.
RippleArea {
    id: tile

    required property galleryTile record

    signal failed

    objectName: "tile:" + record.pictureId
    colors: "RootPlace.gallery"

    Picture {
        objectName: "picture"
        anchors.fill: parent
        source: tile.record.preview
        fallback: Theme.noItem("ICON")
        onStatusChanged: {
            if (failed) {
                tile.failed();
            }
        }

        LoadingText {
            color: Theme.color("RootPlace.gallery.font")
        }
    }
}
