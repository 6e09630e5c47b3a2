import QtQuick
import Venue.Controls
import Venue.Items

// The recommendation that the section list slides over the row of a dish just added.
Item {
    id: card

    required property dishOffer offer
    property alias heading: panel.heading

    signal add
    signal remove
    signal opened
    signal dismissed

    objectName: "recommendation"
    implicitWidth: Resizer.value(720)
    implicitHeight: panel.implicitHeight

    RecommendationPanel {
        id: panel

        width: Resizer.value(640)
        offer: card.offer
        onAdd: card.add()
        onRemove: card.remove()
        onClicked: card.opened()
        onDismissed: card.dismissed()

        Rectangle {
            id: topLine

            width: parent.width
            height: 2
            color: Theme.color("recommendedItems.border")
        }

        Separator {
            height: topLine.height
            color: topLine.color
        }
    }

    Rectangle {
        id: shadow

        readonly property color tint: Theme.color("recommendedItems.shadow")

        anchors.fill: parent
        anchors.leftMargin: panel.width
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.alpha(shadow.tint, 0.75)
            }

            GradientStop {
                position: 1
                color: Qt.alpha(shadow.tint, 0)
            }
        }

        MouseArea {
            objectName: "shadow"
            anchors.fill: parent
            onClicked: card.dismissed()
        }
    }
}
