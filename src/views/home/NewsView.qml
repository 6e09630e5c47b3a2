import QtQuick
import Venue.Controls
import Venue.Views

FrameSkin {
    id: view

    required property NewsFrame frame

    colors: "RootNews"
    onVisibleChanged: scroller.contentY = 0

    ScrollerSkin {
        id: scroller

        anchors.fill: parent
        contentHeight: column.height

        Column {
            id: column

            topPadding: picture.visible ? 0 : spacing
            bottomPadding: spacing
            spacing: Resizer.value(30)

            Picture {
                id: picture

                objectName: "picture"
                width: view.width
                height: view.frame.aspectRatio > 0 ? width * view.frame.aspectRatio : 0.4 * view.height
                visible: String(source) !== "" && !failed
                // Dropped with the page, so that a picture that failed is tried again at the next showing.
                source: view.frame.visible ? view.frame.picture : ""

                BusyIndicatorSkin {
                    objectName: "spinner"
                    anchors.centerIn: parent
                    visible: picture.loading && !picture.ready
                }
            }

            Paragraph {
                objectName: "title"
                text: Translates.hashToText(view.frame.titleKey)
                size: "main"
                color: Theme.color("RootNews.fontTitle")
            }

            Paragraph {
                objectName: "description"
                text: Translates.hashToText(view.frame.descriptionKey)
                color: Theme.color("RootNews.fontDescription")
            }
        }
    }

    component Paragraph: Label {
        x: Resizer.value(30)
        width: Resizer.value(660)
    }
}
