pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Item {
    id: page

    required property PlaceFrame frame

    objectName: "news"

    ScrollList {
        id: list

        objectName: "cards"
        anchors.fill: parent
        topMargin: spacing
        bottomMargin: spacing
        spacing: Resizer.value(30)
        model: page.frame.news

        delegate: News {
            required property int index

            x: list.spacing
            width: list.width - 2 * x
            onClicked: page.frame.openNews(record.newsId)
        }

        ScrollIndicator {
            scroller: list
        }
    }

    EmptyText {
        visible: page.frame.news.count === 0
        text: Translates.hashToText("RootPlace.label.message.newsEmpty")
        color: Theme.color("RootPlace.font")
    }
}
