import QtQuick
import Venue.Controls

// The signed-in guest, at the top of the side menu.
Rectangle {
    id: person

    required property string colors
    property alias name: nameLine.text
    property alias phone: phoneLine.text

    height: Resizer.value(200)
    color: Theme.color(colors + ".bg")

    Picture {
        x: Resizer.value(25)
        y: x
        width: Resizer.value(150)
        height: width
        source: Theme.image("menuPerson")
    }

    Label {
        id: nameLine

        x: Resizer.value(190)
        y: Resizer.value(70)
        width: parent.width - Resizer.value(200)
        maximumLineCount: 1
        color: Theme.color(person.colors + ".font")
    }

    Label {
        id: phoneLine

        x: nameLine.x
        y: Resizer.value(105)
        width: nameLine.width
        maximumLineCount: 1
        size: "middle"
        color: Theme.color(person.colors + ".font2")
    }

    Separator {
        height: Resizer.value(2)
        color: Theme.color(person.colors + ".sep")
    }
}
