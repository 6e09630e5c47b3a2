pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls

// The tab strip of the home page.
Item {
    id: panel

    // The captions' text keys.
    required property var buttons
    required property int active
    // Where the marker stands, in tabs.
    required property real position
    readonly property real tabWidth: width / Math.max(1, buttons.length)

    signal tapped(int index)

    implicitHeight: Math.round(Resizer.value(100))

    Rectangle {
        x: marker.x
        width: marker.width
        height: parent.height
        color: marker.color
        opacity: 0.03
    }

    Separator {
        height: 2
        color: Theme.color("RootPlace.pageMenu.sep")
    }

    Separator {
        id: marker

        objectName: "marker"
        x: panel.position * width
        width: panel.tabWidth
        height: Resizer.value(10)
        color: Theme.color("RootPlace.pageMenu.bg")
    }

    Repeater {
        model: panel.buttons

        Label {
            id: tab

            required property int index
            required property string modelData

            objectName: "tab:" + index
            x: index * width
            width: panel.tabWidth
            height: panel.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSize("smallest")
            text: Translates.textOrSelf(modelData)
            size: "main"
            font.bold: index === panel.active
            color: Theme.color(index === panel.active ? "RootPlace.pageMenu.font2" : "RootPlace.pageMenu.font")

            MouseArea {
                anchors.fill: parent
                onClicked: panel.tapped(tab.index)
            }
        }
    }
}
