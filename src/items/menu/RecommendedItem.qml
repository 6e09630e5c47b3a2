import QtQuick
import Venue.Controls
import Venue.Items

// The recommendation that fades in over the top of the dish page.
RecommendationPanel {
    id: card

    // The dish whose adding brought the card up; the card shows while there is one.
    property string recommendedBy

    objectName: "recommendation"
    width: Resizer.value(720)
    visible: recommendedBy !== ""
    starred: offer.favorite
    onRecommendedByChanged: {
        if (recommendedBy !== "") {
            fade.restart();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Theme.color("recommendedItems.border")
    }

    NumberAnimation {
        id: fade

        target: card
        property: "opacity"
        from: 0
        to: 1
        duration: 450
    }
}
