import QtQuick

// The ground of a page: its colour group's `bg`, through which the application's background may show.
Item {
    id: skin

    required property string colors

    Rectangle {
        anchors.fill: parent
        color: Theme.color(skin.colors + ".bg")
        opacity: Theme.alpha("bg")
    }
}
