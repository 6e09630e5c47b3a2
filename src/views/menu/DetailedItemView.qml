import QtQuick
import Venue.Items
import Venue.Views

DishCarousel {
    required property DetailedItemFrame frame

    pages: frame.pages
}
