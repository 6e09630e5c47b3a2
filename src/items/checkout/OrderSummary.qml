import QtQuick
import Venue.Controls
import Venue.Items

// The price rows of the checkout form, and the hard-of-hearing option under them.
Column {
    id: summary

    required property orderSums sums
    required property bool deafEnabled
    required property bool deaf
    property bool showTotal: true

    signal deafToggled

    spacing: Resizer.value(5)

    PriceRow {
        objectName: "basketPrice"
        title: "RootOrder.label.title.basketPrice"
        value: summary.sums.basketPrice
    }

    PriceRow {
        objectName: "discountPrice"
        title: "RootOrder.label.title.discountPrice"
        value: summary.sums.discountPrice
    }

    PriceRow {
        objectName: "deliveryPrice"
        title: "RootOrder.label.title.deliveryPrice"
        value: summary.sums.deliveryPrice
    }

    PriceRow {
        objectName: "minPrice"
        title: summary.sums.minPriceTitle
        value: summary.sums.minPrice
    }

    PriceRow {
        objectName: "total"
        height: Resizer.value(40)
        visible: summary.showTotal
        title: "RootOrder.label.title.fullPrice"
        value: summary.sums.fullPrice
        fontSize: "add"
        fontColor: Theme.color("RootOrder.fontPrice2")
        fontWeight: Font.Bold
    }

    CheckBox {
        objectName: "deaf"
        width: parent.width
        visible: summary.deafEnabled
        selfActive: false
        active: summary.deaf
        text: "Я не слышу, жду СМС с подтверждением заказа"
        fontColor: Theme.color("RootOrder.fontPrice")
        onClicked: summary.deafToggled()
    }

    component PriceRow: ColumnedLabel {
        width: parent.width
        visible: value !== ""
        fontColor: Theme.color("RootOrder.fontPrice")
    }
}
