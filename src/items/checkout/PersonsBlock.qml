pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items

FormBlock {
    id: block

    // The persons beyond the first.
    required property int personAmount

    signal chosen(int personAmount)

    BlockTitle {
        title: "RootOrder.label.title.personsBlock"
        picture: "orderPersons"
    }

    Row {
        id: buttons

        spacing: Resizer.value(40)

        Repeater {
            model: ["1", "2", "3", "4", "5+"]

            TextButton {
                required property int index
                required property string modelData

                objectName: "persons:" + (index + 1)
                width: (block.width - 4 * buttons.spacing) / 5
                height: width
                colors: index === block.personAmount ? "RootOrder.button" : "RootOrder.button2"
                fontSize: "add"
                text: modelData
                onClicked: block.chosen(index)
            }
        }
    }
}
