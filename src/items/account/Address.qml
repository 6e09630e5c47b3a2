import QtQuick
import Venue.Controls

// A saved address.
Item {
    id: row

    required property string record

    signal remove

    height: Resizer.value(130)

    Label {
        anchors.left: parent.left
        anchors.leftMargin: Resizer.value(30)
        anchors.right: button.left
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 3
        // An empty last line would push the text off centre.
        text: row.record.trim()
        color: Theme.color("RootMyAddresses.item.font")
    }

    ImageButton {
        id: button

        objectName: "remove"
        anchors.right: parent.right
        anchors.rightMargin: Resizer.value(20)
        anchors.verticalCenter: parent.verticalCenter
        width: Resizer.value(80)
        height: width
        colors: "RootMyAddresses.item.button"
        source: Theme.image("addressRemove")
        fallback: Embedded.close
        onClicked: row.remove()
    }

    Separator {
        color: Theme.color("RootMyAddresses.item.sep")
    }
}
