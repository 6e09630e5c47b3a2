import QtQuick
import Venue.Controls

RippleArea {
    property alias source: picture.source
    // A built-in picture for a button that the guest cannot do without.
    property alias fallback: picture.fallback

    rippling: true

    Picture {
        id: picture

        anchors.fill: parent
    }
}
