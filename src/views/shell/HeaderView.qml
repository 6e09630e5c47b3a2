import QtQuick
import Venue.Controls
import Venue.Views

Item {
    id: view

    required property Header frame
    readonly property alias optionsX: options.x
    readonly property alias bucketX: bucket.x

    Rectangle {
        anchors.fill: parent
        visible: String(logo.source) === ""
        color: Theme.color("RootHeader.bg")
    }

    Picture {
        id: logo

        objectName: "logo"
        anchors.fill: parent
        source: Theme.image(view.frame.logo)
    }

    Label {
        objectName: "title"
        anchors.fill: parent
        anchors.leftMargin: Resizer.value(view.frame.titleCentered ? 110 : 210)
        anchors.rightMargin: Resizer.value(view.frame.titleWide ? 10 : 110)
        topPadding: Resizer.value(10)
        visible: view.frame.titleShown || logo.failed
        horizontalAlignment: view.frame.titleCentered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: "big"
        color: Theme.color("RootHeader.font")
        text: Translates.hashToText(view.frame.title)
    }

    BarButton {
        objectName: "back"
        visible: view.frame.canBack
        source: Theme.image("headerBack")
        fallback: Embedded.header_back
        onClicked: view.frame.back()
    }

    BarButton {
        id: options

        objectName: "options"
        x: view.frame.canBack ? width : 0
        visible: view.frame.hasOptions
        source: Theme.image("headerOptions")
        fallback: Embedded.header_options
        onClicked: view.frame.options()
    }

    BarButton {
        objectName: "basket"
        anchors.right: parent.right
        visible: view.frame.hasBasket
        source: Theme.image("headerBasket")
        fallback: Embedded.header_basket
        onClicked: view.frame.basket()

        // A long sum shrinks, since a cut one would be a wrong one.
        Label {
            objectName: "sum"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Resizer.value(6)
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 1
            size: "small"
            color: Theme.color("RootHeader.font")
            text: view.frame.sum
        }
    }

    BarButton {
        id: bucket

        objectName: "bucket"
        anchors.right: parent.right
        visible: view.frame.hasBucket
        source: Theme.image("headerBucket")
        fallback: Embedded.header_bucket
        onClicked: view.frame.bucket()
    }

    component BarButton: ImageButton {
        width: Resizer.value(100)
        height: parent.height
        colors: "RootHeader.button"
    }
}
