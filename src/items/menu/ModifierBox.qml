pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

// One modifier group: a title band and a row for each option.
Rectangle {
    id: box

    required property optionGroup record

    signal tapped(int row)

    objectName: "group:" + record.groupId
    implicitHeight: (record.rowCount + 1) * band.height
    color: Theme.color("RootModifiers.item.bg")

    Column {
        Rectangle {
            id: band

            objectName: "band"
            width: box.width
            height: Resizer.value(80)
            color: Theme.color(box.record.error ? "RootModifiers.item.error" : "RootModifiers.item.bg2")

            Label {
                anchors.verticalCenter: parent.verticalCenter
                x: Resizer.value(24)
                width: parent.width - 2 * x
                maximumLineCount: 1
                text: box.record.title
                font.bold: true
                color: Theme.color("RootModifiers.item.fontTitle")
            }
        }

        // By their number, so that the rows outlive a change of counts.
        Repeater {
            model: box.record.rowCount

            ModifierBoxItem {
                required property int index

                width: box.width
                height: band.height
                option: box.record.rows[index]
                radio: box.record.radio
                onTapped: box.tapped(index)
            }
        }
    }
}
