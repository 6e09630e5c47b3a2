pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

// The blocks of the checkout form, from the top down.
Column {
    id: form

    required property OrderFrame frame
    readonly property real payBlockY: payBlock.y
    // The radio style also serves dark panels, so its text may be too pale for this page.
    readonly property color choiceColor: {
        const own = Theme.color("radioButton.font");
        const title = Theme.color("RootOrder.fontTitle");
        return Math.abs(own.hslLightness - title.hslLightness) < 0.5 ? own : title;
    }

    spacing: Resizer.value(28)

    FormBlock {
        PicturedInput {
            objectName: "phone"
            width: parent.width
            field: form.frame.fields.phone
            picture: "orderPhone"
        }

        PicturedInput {
            objectName: "name"
            width: parent.width
            field: form.frame.fields.fio
            picture: "orderName"
        }
    }

    FormBlock {
        visible: form.frame.deliveryRows.count > 1
        spacing: Resizer.value(6)

        BlockTitle {
            title: "RootOrder.label.title.deliverySystemBlock"
        }

        Repeater {
            model: form.frame.deliveryRows

            RadioButton {
                required property choiceRow record

                objectName: "delivery:" + record.systemId
                width: form.width
                selfActive: false
                active: record.systemId === form.frame.deliverySystem
                text: record.name
                fontColor: form.choiceColor
                onClicked: form.frame.selectDelivery(record.systemId)
            }
        }
    }

    AddressBlock {
        visible: form.frame.addressShown
        frame: form.frame
    }

    PickUpBlock {
        visible: form.frame.pickUpShown
        frame: form.frame
    }

    PersonsBlock {
        visible: form.frame.personsShown
        personAmount: form.frame.personAmount
        onChosen: personAmount => form.frame.selectPersons(personAmount)
    }

    FormBlock {
        id: payBlock

        visible: form.frame.payRows.count > 1
        spacing: Resizer.value(6)

        BlockTitle {
            title: "RootOrder.label.title.paySystemBlock"
        }

        Repeater {
            model: form.frame.payRows

            PaysystemButton {
                required property choiceRow record

                objectName: "pay:" + record.systemId
                width: form.width
                visible: record.offered
                selfActive: false
                active: record.systemId === form.frame.paySystem
                text: record.name
                logo: record.logo
                fontColor: form.choiceColor
                onClicked: form.frame.selectPay(record.systemId)
            }
        }
    }

    FormBlock {
        FormBlock {
            visible: form.frame.additionShown

            Input {
                objectName: "discont"
                width: parent.width
                field: form.frame.fields.discont
            }

            Input {
                objectName: "change"
                width: parent.width
                field: form.frame.fields.change
            }
        }

        Input {
            objectName: "comment"
            width: parent.width
            field: form.frame.fields.comment
        }
    }
}
