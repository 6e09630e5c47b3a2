pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Item {
    id: view

    required property SideMenu frame
    readonly property bool moving: frame.sliding
    readonly property real menuWidth: 0.7 * width
    readonly property real subMenuWidth: 0.57 * width
    // The left edge of whatever has slid in.
    readonly property real edge: (frame.position - 1) * menuWidth

    Rectangle {
        anchors.fill: parent
        color: Theme.color("RootSide.dark")
        opacity: Theme.alpha("side")
    }

    TapBlocker {
        objectName: "backdrop"
        onClicked: view.frame.hide()
    }

    // A sub-menu pushes it aside and narrows it to a strip of icons.
    Rectangle {
        x: view.edge + view.frame.subPosition * view.subMenuWidth
        width: view.menuWidth - view.frame.subPosition * (view.menuWidth - Resizer.value(100))
        height: parent.height
        color: Theme.color("RootSide.bg")

        ScrollerSkin {
            id: list

            anchors.fill: parent
            contentHeight: entries.height
            onVisibleChanged: contentY = 0

            MouseArea {
                width: list.width
                height: Math.max(list.height, entries.height)
                onClicked: view.frame.hide()
            }

            Column {
                id: entries

                Person {
                    objectName: "person"
                    width: view.menuWidth
                    visible: view.frame.signedIn
                    colors: "RootSide.button"
                    name: view.frame.personName || Translates.hashToText("RootSide.label.clientName.default")
                    phone: view.frame.personPhone
                }

                Repeater {
                    model: view.frame.entries

                    SideRow {
                        width: list.width
                        fontSize: "main"
                        onClicked: view.frame.choose(code)
                    }
                }
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: view.frame.subEntries.count > 0

        Rectangle {
            anchors.fill: parent
            color: Theme.color("RootSide.dark")
            opacity: Theme.alpha("side") / 2
        }

        Rectangle {
            x: view.edge + (view.frame.subPosition - 1) * width
            width: view.subMenuWidth
            height: parent.height
            color: Theme.color("RootSide.bg")

            Column {
                Repeater {
                    model: view.frame.subEntries

                    SideRow {
                        width: view.subMenuWidth
                        onClicked: view.frame.choose(code)
                    }
                }
            }
        }

        TapBlocker {
            z: -1
            onClicked: view.frame.closeSubMenu()
        }
    }
}
