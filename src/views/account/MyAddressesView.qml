pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Rectangle {
    id: view

    required property MyAddresses frame

    color: Theme.color("RootMyAddresses.bg")

    ScrollList {
        anchors.fill: parent
        model: view.frame.rows

        delegate: Address {
            required property int index

            objectName: "address:" + index
            width: view.width
            onRemove: view.frame.remove(index)
        }
    }

    EmptyText {
        visible: view.frame.notice !== ""
        text: Translates.hashToText(view.frame.notice)
        size: "main"
        color: Theme.color("RootMyAddresses.font")
    }
}
