pragma Singleton
import QtQuick
import Venue.Look

// Sizes are given in design units of a layout 720 units wide.
QtObject {
    // The pixels that 720 units span.
    property real originalWidth: Look.screenWidth

    function value(units: real): real {
        return units * originalWidth / 720;
    }

    function originalValue(pixels: real): real {
        return originalWidth > 0 ? pixels * 720 / originalWidth : 0;
    }
}
