pragma ComponentBehavior: Bound
import QtQuick

// The reference for a fling: the same dishes in the plainest recycling list.
ListView {
    id: list

    required property real rowHeight

    reuseItems: true

    delegate: Item {
        id: row

        required property var modelData

        width: list.width
        height: list.rowHeight

        Image {
            id: picture

            x: 5
            y: 5
            width: height
            height: row.height - 10
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            source: row.modelData.picture
        }

        Column {
            x: picture.width + 16
            y: 5

            Label {
                text: row.modelData.title
            }

            Label {
                text: row.modelData.description
            }

            Label {
                text: row.modelData.price
            }
        }
    }

    component Label: Text {
        width: 240
        font.family: "Roboto"
        font.pixelSize: 15
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
}
