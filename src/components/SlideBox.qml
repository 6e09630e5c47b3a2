import QtQuick

// A carousel: a swipe moves it by one page. Only the page in view and its neighbours exist, and a page that falls
// behind is reused for the next entry. A delegate takes the size of the box.
ListView {
    id: box

    // The most pages that exist at once.
    property int maximumItemsLength: 3
    readonly property real pageSize: orientation === ListView.Horizontal ? width : height

    // The guest's swipe has come to rest, be it on the page that it started from.
    signal settled

    // Shows a page at once, which does not count as a swipe.
    function scrollToIndex(index: int) {
        cancelFlick();
        forceLayout();
        currentIndex = Math.max(0, Math.min(index, count - 1));
        positionViewAtIndex(currentIndex, ListView.Beginning);
    }

    orientation: ListView.Horizontal
    clip: true
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: true
    // A buffer that just touches the outermost pages: a longer one would make a further page in mid-swipe.
    cacheBuffer: Math.max(0, (Math.floor(maximumItemsLength / 2) - 1) * pageSize + 1)
    onMovementEnded: settled()
}
