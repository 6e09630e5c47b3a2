import QtQuick
import Venue.Controls
import Venue.Items

// One option of a modifier group: its count, its mark and name, and what it adds to the price.
MouseArea {
    id: row

    required property optionRow option
    required property bool radio
    readonly property bool active: option.count > 0

    signal tapped

    objectName: "option:" + option.optionId
    onClicked: tapped()

    Label {
        id: count

        objectName: "count"
        anchors.verticalCenter: parent.verticalCenter
        width: 0.1 * row.width
        visible: row.option.count >= 2
        horizontalAlignment: Text.AlignHCenter
        text: row.option.count
        color: Theme.color("radioButton.font")
    }

    RadioButton {
        id: mark

        anchors.left: count.right
        anchors.verticalCenter: parent.verticalCenter
        width: 0.617 * row.width
        height: Resizer.value(70)
        enabled: false // The whole row takes the tap.
        active: row.active
        type: row.radio ? "SIMPLE" : "NOT_SIMPLE"
        source: Theme.image("rb")
        text: row.option.title
    }

    Label {
        id: plus

        objectName: "plusSign"
        anchors.left: mark.right
        anchors.verticalCenter: parent.verticalCenter
        width: 0.038 * row.width
        visible: row.active && price.visible
        text: "+"
        color: price.color
    }

    Label {
        id: price

        objectName: "price"
        anchors.left: plus.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        maximumLineCount: 1
        text: row.option.price
        color: Theme.color(row.active ? "radioButton.font2" : "radioButton.font")
    }
}
