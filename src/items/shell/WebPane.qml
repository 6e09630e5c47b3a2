import QtQuick
import Venue.Items

// A web view, or the still picture that stands in for it.
Item {
    id: pane

    required property WebStage stage
    // The view stays for the one frame that taking its picture needs.
    property bool grabbing: false

    // Each content gets a new view, so that nothing of the last one shows, runs or reports.
    function renew() {
        view.source = "";
        still.source = "";
        grabbing = false;
        if (!stage.empty) {
            view.setSource("WebContent.qml", { stage });
        }
    }

    function takeStill() {
        grabbing = view.grabToImage(picture => {
            if (grabbing && stage.still) {
                still.source = picture.url;
            }
            grabbing = false;
        });
    }

    Component.onCompleted: renew()

    Loader {
        id: view

        objectName: "web"
        anchors.fill: parent
        visible: pane.stage.live || pane.grabbing
    }

    // Not a Picture: it comes from memory, not from the cache.
    Image {
        id: still

        objectName: "still"
        anchors.fill: parent
        visible: status === Image.Ready
        cache: false
    }

    Connections {
        target: pane.stage

        function onContentChanged() {
            pane.renew();
        }

        function onShowingChanged() {
            if (pane.stage.still) {
                pane.takeStill();
            } else {
                pane.grabbing = false;
                still.source = "";
            }
            if (pane.stage.live) {
                view.item?.forceActiveFocus();
            }
        }
    }
}
