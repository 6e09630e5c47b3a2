pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Look
import Venue.Views

// The whole window: every screen in its place, from the bottom up.
Rectangle {
    id: root

    required property Screens screens

    color: Theme.color("main.bg")

    Item {
        id: screen

        y: Look.screen.y
        width: Look.screen.width
        height: Look.screen.height

        Picture {
            objectName: "bgImage"
            anchors.fill: parent
            cover: true
            source: root.screens.bgImageShown ? Theme.image("bg") : ""
        }

        Item {
            id: pageArea

            anchors.fill: parent
            anchors.topMargin: header.height

            Repeater {
                model: root.screens.pages

                FrameLoader {
                    required property Frame modelData

                    anchors.fill: parent
                    frame: modelData
                }
            }
        }

        FrameLoader {
            id: header

            width: parent.width
            height: Resizer.value(120)
            frame: root.screens.header
        }

        FrameLoader {
            anchors.fill: pageArea
            frame: root.screens.side
        }

        Repeater {
            model: root.screens.overlays

            FrameLoader {
                required property Frame modelData

                anchors.fill: screen
                frame: modelData
            }
        }

        FrameLoader {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Resizer.value(150)
            frame: root.screens.messenger
            covering: false
        }

        Picture {
            objectName: "alertImage"
            x: Resizer.value(120)
            y: Resizer.value(50)
            width: parent.width / 2 - x
            height: Math.max(0, parent.height / 2 - Resizer.value(200) - y)
            visible: root.screens.alertImageShown
            source: visible ? Theme.image("alertArrow") : ""
        }
    }
}
