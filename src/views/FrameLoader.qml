import QtQuick
import Venue.Controls

// Loads a frame's view at its first showing, and keeps it.
Loader {
    id: loader

    required property Frame frame

    function loadIfShown() {
        if (frame.visible && status === Loader.Null) {
            setSource(Qt.resolvedUrl(frame.view), { frame });
        }
    }

    objectName: frame.objectName
    visible: frame.visible
    Component.onCompleted: loadIfShown()

    Connections {
        target: loader.frame

        function onVisibleChanged() {
            loader.loadIfShown();
        }
    }
}
