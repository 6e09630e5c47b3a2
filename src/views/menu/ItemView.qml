import QtQuick
import Venue.Items
import Venue.Views

DishCarousel {
    required property ItemFrame frame

    pages: frame.pages
}
