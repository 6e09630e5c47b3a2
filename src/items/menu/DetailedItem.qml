import QtQuick
import Venue.Controls
import Venue.Items

// One dish on a whole page.
FrameSkin {
    id: page

    required property DishPages pages
    required property int index
    required property dishDetails record
    readonly property string dishId: record.offer.dishId

    objectName: "page:" + dishId
    colors: "RootItem"
    onDishIdChanged: scroller.contentY = 0

    ScrollerSkin {
        id: scroller

        objectName: "scroller"
        width: parent.width
        height: parent.height - panels.height
        contentHeight: texts.y + texts.height

        DishPicture {
            id: picture

            width: page.width
            height: Math.round(0.4 * page.height)
            previewSource: page.record.offer.picture
            fullSource: page.record.fullPicture

            Separator {
                height: 2
                color: Theme.color("RootItem.sep")
            }
        }

        DishTexts {
            id: texts

            anchors.top: picture.bottom
            x: Resizer.value(30)
            width: page.width - 2 * x
            details: page.record
            titleMargin: star.visible ? star.width : 0
        }

        MyFavoriteItem {
            id: star

            objectName: "star"
            anchors.top: picture.bottom
            anchors.right: picture.right
            anchors.margins: Resizer.value(16)
            width: Resizer.value(64)
            height: width
            visible: page.record.starShown
            active: page.record.starActive
            favoriteURL: Theme.image("favoriteItem")
            notFavoriteURL: Theme.image("notFavoriteItem")
            onClicked: page.pages.toggleFavorite(page.index)
        }
    }

    Column {
        id: panels

        anchors.bottom: parent.bottom

        AddPanel {
            objectName: "panel"
            width: page.width
            offer: page.record.offer
            variant: page.record.variant
            onAdd: page.pages.add(page.index, DishPages.OwnPanel)
            onRemove: page.pages.remove(page.index, DishPages.OwnPanel)
        }

        AddPanel {
            objectName: "panel2"
            width: page.width
            visible: offer.dishId !== ""
            offer: page.record.secondOffer
            variant: page.record.secondVariant
            onAdd: page.pages.add(page.index, DishPages.SecondPanel)
            onRemove: page.pages.remove(page.index, DishPages.SecondPanel)
        }
    }

    RecommendedItem {
        offer: page.record.recommended
        heading: page.record.recommendedHeading
        recommendedBy: page.record.recommendedBy
        onAdd: page.pages.addRecommended(page.index)
        onRemove: page.pages.removeRecommended(page.index)
        onClicked: page.pages.openRecommended(page.index)
        onDismissed: page.pages.hideRecommended(page.index)
    }
}
