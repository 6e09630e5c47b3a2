pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property SearchFrame frame

    colors: "RootSearch"

    Connections {
        target: view.frame.input

        function onEdited() {
            results.positionViewAtBeginning();
        }
    }

    Item {
        id: top

        width: parent.width
        height: Resizer.value(142)

        Input {
            objectName: "input"
            anchors.centerIn: parent
            width: parent.width - Resizer.value(40)
            field: view.frame.input
        }

        Separator {
            color: Theme.color("RootSearch.sep")
        }
    }

    ScrollList {
        id: results

        objectName: "results"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: view.frame.rows

        delegate: Popup {
            required property int index
            required property string record

            objectName: "row:" + index
            width: view.width
            text: record
            colors: "RootSearch.item"
            fontSize: "add"
            separator: true
            onClicked: view.frame.select(index)
        }
    }

    Label {
        objectName: "hint"
        anchors.fill: results
        anchors.margins: Resizer.value(40)
        visible: view.frame.rows.count === 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Translates.hashToText(view.frame.hint)
        color: Theme.color("RootSearch.font")
    }
}
