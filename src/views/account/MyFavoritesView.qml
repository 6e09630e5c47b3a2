pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

Rectangle {
    id: view

    required property MyFavoritesFrame frame

    color: Theme.color("RootMyFavorites.bg")

    ScrollList {
        objectName: "dishes"
        anchors.fill: parent
        model: view.frame.rows

        delegate: FavoriteItem {
            required property int index

            width: view.width
            onAdd: view.frame.add(index)
            onRemove: view.frame.remove(index)
        }
    }
}
