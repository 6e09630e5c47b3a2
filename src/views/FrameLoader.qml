import QtQuick
import Venue.Controls

// Loads a frame's view at its first showing, and keeps it.
Loader {
    id: loader

    required property Frame frame
    // A screen that covers others takes the keyboard from the field being edited.
    property bool covering: true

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
            if (loader.covering && loader.frame.visible && loader.Window.activeFocusItem instanceof TextInput) {
                loader.Window.activeFocusItem.focus = false;
            }
            loader.loadIfShown();
        }
    }
}
