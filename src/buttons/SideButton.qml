import QtQuick
import Venue.Controls

// A row of the side menu.
RippleArea {
    id: button

    property string code
    property alias text: title.text
    property alias fontSize: title.size
    property alias source: icon.source
    property alias selector: arrow.source
    property alias separator: line.visible

    Rectangle {
        anchors.fill: parent
        color: Theme.color(button.colors + ".bg")
    }

    Picture {
        id: icon

        width: Resizer.value(100)
        height: parent.height
        opacity: title.opacity
    }

    Label {
        id: title

        anchors.left: icon.right
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        visible: width > 0
        opacity: button.enabled ? 1 : 0.4
        maximumLineCount: 1
        color: Theme.color(button.colors + ".font")
    }

    Picture {
        id: arrow

        anchors.right: parent.right
        width: String(source) === "" ? 0 : Resizer.value(60)
        height: parent.height
        visible: title.visible
    }

    Separator {
        id: line

        color: Theme.color(button.colors + ".sep")
    }
}
