import QtQuick
import Venue.Controls
import Venue.Items

// A news card: the picture above a title band, which takes the height that a wide picture leaves.
RippleArea {
    id: card

    required property newsPreview record

    objectName: "news:" + record.newsId
    implicitHeight: Resizer.value(330)
    radius: Resizer.value(20)
    colors: "RootPlace.news"

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: Theme.color("RootPlace.news.bg")
    }

    Picture {
        id: picture

        readonly property real shownHeight: ready ? Math.min(height, width * aspectRatio) : height

        objectName: "picture"
        // Centred in its room, the picture is moved up to the card's edge; resizing it would decode it again.
        y: (shownHeight - height) / 2
        width: parent.width
        height: 0.7 * parent.height
        topRadius: card.radius
        storedSource: card.record.picture
        fallback: Theme.noItem("PANEL")
    }

    Label {
        objectName: "title"
        anchors.fill: parent
        anchors.topMargin: picture.shownHeight
        leftPadding: Resizer.value(20)
        rightPadding: leftPadding
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 2
        text: card.record.title
        size: "main"
        color: Theme.color("RootPlace.news.font")
    }
}
