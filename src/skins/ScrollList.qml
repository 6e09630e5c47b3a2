import QtQuick

// A list that scrolls like ScrollerSkin and recycles its rows.
ListView {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    reuseItems: true
    currentIndex: -1
}
