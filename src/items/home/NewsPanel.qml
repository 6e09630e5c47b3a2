pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

// The news strip: one item's picture, or its title for want of one, over a row of dots.
MouseArea {
    id: panel

    required property NewsStrip strip

    onClicked: strip.open()

    Picture {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        storedSource: panel.strip.current.picture
    }

    // Decoded ahead of its turn, so that the strip does not blink.
    Picture {
        anchors.fill: parent
        visible: false
        storedSource: panel.strip.next.picture
    }

    Label {
        objectName: "title"
        anchors.fill: parent
        padding: Resizer.value(30)
        visible: !picture.ready && !picture.loading
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 3
        text: panel.strip.current.title
        size: "main"
        color: Theme.color("RootPlace.font")
    }

    Row {
        objectName: "dots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Resizer.value(15)
        visible: panel.strip.count > 1
        spacing: Resizer.value(10)

        Repeater {
            model: panel.strip.count

            NewsIndicator {
                required property int index

                active: index === panel.strip.currentIndex
            }
        }
    }

    Separator {
        color: Theme.color("RootPlace.sep")
    }
}
