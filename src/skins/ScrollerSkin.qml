import QtQuick

// Content that scrolls up and down by touch, without a scroll bar.
Flickable {
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
}
