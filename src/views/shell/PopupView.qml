pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property PopupFrame frame

    colors: "RootPopup"
    onBackdropClicked: frame.tapBeside()

    Panel {
        width: view.width - Resizer.value(80)
        height: list.height + Resizer.value(40)
        color: Theme.color("RootPopup.bg")

        ScrollColumn {
            id: list

            objectName: "rows"
            anchors.centerIn: parent
            width: parent.width - Resizer.value(40)
            maximumHeight: view.height - Resizer.value(140)

            Repeater {
                id: rows

                model: view.frame.names

                Popup {
                    required property int index
                    required property string modelData

                    objectName: "row:" + index
                    width: list.width
                    colors: "RootPopup.item"
                    separator: index < rows.count - 1
                    text: Translates.textOrSelf(modelData)
                    onClicked: view.frame.pick(index)
                }
            }
        }
    }
}
