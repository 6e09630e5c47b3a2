import QtQuick
import Venue.Controls

// Stands in the middle of its parent, a Picture, until the picture has come.
Label {
    readonly property Picture picture: parent as Picture

    objectName: "loading"
    anchors.centerIn: parent
    visible: picture && picture.loading && !picture.ready && String(picture.source) !== ""
    text: Translates.hashToText("ImageLoad.label.title.download")
    size: "middle"
}
