import QtQuick

FilledButton {
    id: button

    property alias text: caption.text
    property alias fontSize: caption.size

    implicitHeight: Resizer.value(80)

    // A caption that is too long shrinks rather than being cut.
    Label {
        id: caption

        anchors.fill: parent
        leftPadding: Resizer.value(12)
        rightPadding: leftPadding
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSize("smallest")
        size: "main"
        color: Theme.color(button.colors + ".font")
    }
}
