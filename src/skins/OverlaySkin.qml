import QtQuick

// The ground of an overlay: a backdrop in its colour group's `dark`.
Item {
    id: skin

    required property string colors

    signal backdropClicked

    Rectangle {
        anchors.fill: parent
        color: Theme.color(skin.colors + ".dark")
        opacity: 0.85

        TapBlocker {
            objectName: "backdrop"
            onClicked: skin.backdropClicked()
        }
    }
}
