import QtQuick
import Venue.Controls
import Venue.Views

OverlaySkin {
    id: view

    required property GalleryFrame frame

    colors: "RootGallery"
    onBackdropClicked: frame.close()

    BusyIndicatorSkin {
        objectName: "spinner"
        anchors.centerIn: parent
        visible: !picture.ready
        symbolColor: "white"
    }

    Picture {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        source: view.frame.picture
        onStatusChanged: {
            if (failed) {
                view.frame.close();
            }
        }
    }
}
