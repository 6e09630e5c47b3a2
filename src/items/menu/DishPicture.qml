import QtQuick
import Venue.Controls

// A dish's preview, and then its full picture in the preview's place. With neither, the theme's placeholder.
Item {
    id: picture

    property alias previewSource: preview.source
    property url fullSource
    readonly property bool previewDone: preview.ready || preview.failed || String(preview.source) === ""
    readonly property bool fullDone: full.ready || full.failed || String(fullSource) === ""

    Picture {
        id: preview

        objectName: "preview"
        anchors.fill: parent
        // Not `visible`: a failed picture tries again when that returns, which would change `full` in turn.
        opacity: full.ready ? 0 : 1
    }

    BusyIndicatorSkin {
        objectName: "spinner"
        anchors.centerIn: parent
        visible: !preview.ready && !(picture.previewDone && picture.fullDone)
    }

    Picture {
        id: full

        objectName: "full"
        anchors.fill: parent
        source: picture.previewDone ? picture.fullSource : ""
        fallback: picture.previewDone && !preview.ready ? Theme.noItem("FULL") : ""
    }
}
