import QtQuick
import Venue.Controls

// A tappable area that shows a ripple from the touch point while it is pressed.
MouseArea {
    id: area

    // The path of a style in the theme, as "RootBasket.button".
    property string colors
    property real radius: 0
    property bool rippling: colors !== ""

    // The ripple grows from the press itself rather than from a binding on its visibility, so that nothing that
    // starting it sets off can reach back into that binding.
    onPressed: mouse => {
        ripple.origin = Qt.point(mouse.x, mouse.y);
        if (area.rippling) {
            spread.restart();
        }
    }
    onPressedChanged: {
        if (!area.pressed) {
            spread.stop();
        }
    }

    Ripple {
        id: ripple

        anchors.fill: parent
        z: 1
        visible: area.pressed && area.rippling
        opacity: 0.16
        color: Theme.color(area.colors + ".ripple")
        cornerRadius: area.radius

        NumberAnimation on progress {
            id: spread

            running: false
            from: 0
            to: 1
            duration: 700
            easing.type: Easing.OutCubic
        }
    }
}
