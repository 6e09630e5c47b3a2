import QtQuick
import Venue.Items
import Venue.Views

// White like a blank web page, whatever the theme.
Rectangle {
    id: view

    required property AppFrame frame

    WebPane {
        anchors.fill: parent
        stage: view.frame.stage
    }
}
