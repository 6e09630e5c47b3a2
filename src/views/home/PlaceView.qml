pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property PlaceFrame frame
    readonly property list<string> pageFiles: ["MenuPage.qml", "AboutPage.qml", "NewsPage.qml", "GalleryPage.qml"]
    // In pages; a fraction while a finger drags them.
    readonly property real position: pager.moving ? (pager.contentX - pager.originX) / pager.width : frame.page

    function showCurrentPage() {
        pager.currentIndex = frame.page;
    }

    colors: "RootPlace"

    MenuPanel {
        id: tabs

        width: parent.width
        buttons: view.frame.tabs
        active: view.frame.page
        position: view.position
        onTapped: index => view.frame.tapTab(index)
    }

    ListView {
        id: pager

        objectName: "pages"
        anchors.fill: parent
        anchors.topMargin: tabs.height
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 4 * width
        // Every page is kept, with its scroll position.
        displayMarginBeginning: count * width
        displayMarginEnd: count * width
        model: view.frame.tabs.length
        onMovementEnded: view.frame.settleOn(Math.round((contentX - originX) / width))

        // A page is made when it first comes into view.
        delegate: Loader {
            required property int index
            readonly property bool inView: Math.abs(view.position - index) < 1

            function prepare() {
                if (inView && index !== view.frame.page) {
                    view.frame.fill(index);
                }
                if (inView && status === Loader.Null) {
                    setSource(Qt.resolvedUrl(view.pageFiles[index]), { frame: view.frame });
                }
            }

            width: pager.width
            height: pager.height
            visible: inView
            onInViewChanged: prepare()
            Component.onCompleted: prepare()
        }
    }

    Connections {
        target: view.frame

        function onPageShown() {
            view.showCurrentPage();
        }
    }
}
