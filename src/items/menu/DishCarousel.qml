pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

// Dish pages side by side.
SlideBox {
    id: carousel

    required property DishPages pages

    objectName: "slidebox"
    model: pages.records
    onSettled: pages.settle(currentIndex)
    Component.onCompleted: scrollToIndex(pages.currentIndex)

    delegate: DetailedItem {
        width: carousel.width
        height: carousel.height
        pages: carousel.pages
    }

    Connections {
        target: carousel.pages

        function onOpened() {
            carousel.scrollToIndex(carousel.pages.currentIndex);
        }
    }
}
