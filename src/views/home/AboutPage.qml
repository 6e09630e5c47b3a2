import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

ScrollerSkin {
    id: page

    required property PlaceFrame frame
    readonly property real margin: Resizer.value(30)

    objectName: "about"
    contentHeight: column.height

    ScrollIndicator {
        scroller: page
    }

    Column {
        id: column

        width: page.width
        topPadding: page.margin
        bottomPadding: page.margin
        spacing: page.margin

        Item {
            x: page.margin
            width: page.width - 2 * x
            height: Resizer.value(230)

            Picture {
                objectName: "logo"
                width: parent.width - hours.width - page.margin
                height: parent.height
                source: page.frame.about.logo
            }

            DutyTimePanel {
                id: hours

                objectName: "hours"
                anchors.right: parent.right
                visible: dutyTime.days.count > 0
                dutyTime: page.frame.about.dutyTime
            }
        }

        Label {
            objectName: "description"
            x: page.margin
            width: page.width - 2 * x
            visible: text !== ""
            text: page.frame.about.description
            color: Theme.color("RootPlace.about.font")
        }

        ServicePanel {
            objectName: "contacts"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: contacts.length > 0
            contacts: page.frame.about.contacts
            onChosen: operation => page.frame.about.contact(operation)
        }

        Column {
            width: page.width
            spacing: -1 // Neighbours share a line.

            Repeater {
                model: page.frame.about.infoBlocks

                DDmenu {
                    required property int index

                    objectName: "info:" + index
                    width: Resizer.value(720)
                }
            }
        }
    }
}
