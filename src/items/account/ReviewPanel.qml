pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls

// Five stars. The one under the finger previews its rating; the owner sets `rating`.
Row {
    id: panel

    required property int rating
    property int preview: 0

    signal rated(int stars)

    height: Resizer.value(80)

    Repeater {
        model: 5

        MouseArea {
            id: star

            required property int index
            readonly property bool filled: index < (panel.preview || panel.rating)

            objectName: "star:" + (index + 1)
            width: panel.width / 5
            height: panel.height
            onContainsPressChanged: panel.preview = containsPress ? index + 1 : 0
            onClicked: panel.rated(index + 1)

            Picture {
                anchors.fill: parent
                source: star.filled ? Embedded.review_star_active : Embedded.review_star
            }
        }
    }
}
