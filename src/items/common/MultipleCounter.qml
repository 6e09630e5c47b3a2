import QtQuick
import Venue.Controls

// The counter of a dish with variants or modifiers: three stacked circles.
Item {
    id: counter

    property alias colors: front.colors
    property alias size: front.size
    property alias text: front.text
    property alias fontSize: front.fontSize

    implicitWidth: front.x + size
    implicitHeight: size

    Rectangle {
        width: counter.size
        height: width
        radius: width / 2
        color: Theme.color(counter.colors + ".bg")
    }

    Rectangle {
        x: Resizer.value(5)
        width: counter.size
        height: width
        radius: width / 2
        color: Theme.color(counter.colors + ".bg2")
    }

    SimpleCounter {
        id: front

        x: Resizer.value(10)
    }
}
