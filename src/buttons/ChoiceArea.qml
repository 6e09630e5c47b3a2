import QtQuick

// What the rows with a radio mark have in common.
MouseArea {
    property string colors: "radioButton"
    property color fontColor: Theme.color(colors + ".font")
    property bool active: false
    // Whether a tap toggles `active`. An owner that binds `active` switches this off.
    property bool selfActive: true

    implicitHeight: Resizer.value(60)
    onClicked: {
        if (selfActive) {
            active = !active;
        }
    }
}
