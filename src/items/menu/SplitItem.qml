import QtQuick
import Venue.Controls
import Venue.Items

// One variant in the variant chooser.
MouseArea {
    id: row

    required property optionRow record
    readonly property bool active: record.count > 0

    objectName: "variant:" + record.optionId
    implicitHeight: Resizer.value(80)

    Item {
        id: markArea

        anchors.verticalCenter: parent.verticalCenter
        x: Resizer.value(30)
        width: mark.width
        height: Resizer.value(70)

        RadioMark {
            id: mark

            colors: "radioButton"
            active: row.active
        }
    }

    Label {
        objectName: "title"
        anchors.left: markArea.right
        anchors.leftMargin: Resizer.value(20)
        anchors.right: price.left
        anchors.verticalCenter: parent.verticalCenter
        maximumLineCount: 2
        text: row.record.title
        color: Theme.color("radioButton.font")
    }

    Label {
        id: price

        objectName: "price"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 0.25 * row.width
        rightPadding: Resizer.value(24)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        text: row.record.price
        color: Theme.color(row.active ? "radioButton.font2" : "radioButton.font")
    }
}
