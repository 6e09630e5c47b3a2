import QtQuick
import Venue.Controls
import Venue.Items

// The text block of the dish page: name, description, weight and food values.
Column {
    id: texts

    required property dishDetails details
    // The room that the title leaves free on both sides.
    property real titleMargin: 0

    bottomPadding: Resizer.value(30)

    Label {
        objectName: "title"
        width: parent.width
        topPadding: Resizer.value(26)
        leftPadding: texts.titleMargin
        rightPadding: texts.titleMargin
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        text: texts.details.offer.title
        size: "main"
        font.bold: true
        color: Theme.color("RootItem.fontTitle")
    }

    Paragraph {
        objectName: "description"
        text: texts.details.description
        color: Theme.color("RootItem.fontDescription")
    }

    Paragraph {
        objectName: "weight"
        text: texts.details.weight
    }

    Paragraph {
        objectName: "foodValue"
        visible: texts.details.proteins + texts.details.fats + texts.details.carbs + texts.details.calories !== ""
        text: Translates.hashToText("RootItem.label.title.foodValue")
    }

    FoodValue {
        objectName: "proteins"
        name: "RootItem.label.title.proteins"
        value: texts.details.proteins
    }

    FoodValue {
        objectName: "fats"
        name: "RootItem.label.title.fats"
        value: texts.details.fats
    }

    FoodValue {
        objectName: "carbs"
        name: "RootItem.label.title.carbs"
        value: texts.details.carbs
    }

    FoodValue {
        objectName: "calories"
        name: "RootItem.label.title.calories"
        value: texts.details.calories
    }

    component Paragraph: Label {
        width: parent.width
        topPadding: Resizer.value(24)
        visible: text !== ""
        color: Theme.color("RootItem.fontValues")
    }

    // The full stops are cut where the value begins.
    component FoodValue: ColumnedLabel {
        required property string name

        width: Resizer.value(280)
        height: Resizer.value(44)
        visible: value !== ""
        title: Translates.hashToText(name) + " " + ".".repeat(31)
        maxDisplayedLines: 1
        fontSize: "add"
        fontColor: Theme.color("RootItem.fontValues")
    }
}
