import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

FrameSkin {
    id: view

    required property ItemsFrame frame

    function hideCardOutOfView() {
        if (frame.cardRow >= 0 && (card.y + card.height < list.contentY || card.y > list.contentY + list.height)) {
            frame.hideCard();
        }
    }

    colors: "RootItems"
    Component.onCompleted: list.bringIntoView(frame.focused)

    MenuList {
        id: list

        anchors.fill: parent
        listing: view.frame.listing
        onContentYChanged: view.hideCardOutOfView()
    }

    RecommendedItemInList {
        id: card

        parent: list.contentItem
        y: list.originY + view.frame.cardRow * list.pitch
        z: 2 // Above the rows.
        visible: view.frame.cardRow >= 0
        offer: view.frame.cardOffer
        heading: view.frame.cardHeading
        onAdd: view.frame.addRecommended()
        onRemove: view.frame.removeRecommended()
        onOpened: view.frame.openRecommended()
        onDismissed: view.frame.hideCard()

        DragHandler {
            target: null
            yAxis.enabled: false
            onActiveTranslationChanged: {
                if (activeTranslation.x < -Resizer.value(60)) {
                    slideOut.start();
                }
            }
        }
    }

    Slide {
        id: slideIn

        target: card
        from: -view.width
        to: 0
    }

    Slide {
        id: slideOut

        target: card
        to: -card.width
        onFinished: view.frame.hideCard()
    }

    EmptyText {
        visible: view.frame.listing.rows.count === 0
        text: Translates.hashToText("RootItems.label.text.empty")
        size: "main"
        color: Theme.color("RootItems.font")
    }

    Connections {
        target: view.frame

        function onShown() {
            list.bringIntoView(view.frame.focused);
        }

        function onCardShown() {
            slideOut.stop();
            slideIn.restart();
            view.hideCardOutOfView();
        }
    }

    component Slide: NumberAnimation {
        property: "x"
        duration: 300
        easing.type: Easing.OutCubic
    }
}
