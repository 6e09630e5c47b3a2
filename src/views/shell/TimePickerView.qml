import QtQuick
import Venue.Views

// TODO: outline only.
Item {
    required property TimePickerFrame frame
}
