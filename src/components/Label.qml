import QtQuick

// All text of the app. It is plain text, so markup from the server is never interpreted,
// and what goes beyond `maximumLineCount` is cut without an ellipsis.
Text {
    // One of the theme's font sizes.
    property string size: "add"

    font.family: "Roboto"
    font.pixelSize: Theme.fontSize(size)
    textFormat: Text.PlainText
    wrapMode: maximumLineCount === 1 ? Text.WrapAnywhere : Text.Wrap
}
