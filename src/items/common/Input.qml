import QtQuick
import Venue.Controls
import Venue.Items

// A one-line form field: required-mark, title, text, and an arrow when it is a pick field.
Item {
    id: input

    required property InputObject field
    property string titleText: Translates.hashToText(field.title)
    property alias promptText: prompt.text
    property url selector: field.clickable ? Theme.image("inputArrow") : ""
    readonly property bool editing: editor.activeFocus
    readonly property string text: editing ? field.input : field.maskedInput
    readonly property Flickable scroller: {
        let item = parent;
        while (item && !(item instanceof Flickable)) {
            item = item.parent;
        }
        return item as Flickable;
    }

    function reveal() {
        if (!scroller) {
            return;
        }
        const margin = Resizer.value(20);
        const top = mapToItem(scroller.contentItem, 0, 0).y;
        const wanted = Math.min(top - margin, Math.max(scroller.contentY, top + height + margin - scroller.height));
        scroller.cancelFlick();
        scroller.contentY = Math.max(0, Math.min(wanted, scroller.contentHeight - scroller.height));
    }

    implicitHeight: Resizer.value(80)
    visible: field.shown
    onVisibleChanged: editor.focus = false
    onEditingChanged: {
        field.setFocused(editing);
        if (editing) {
            reveal();
        }
    }

    Connections {
        target: input.field

        function onDropRequested() {
            editor.focus = false;
        }

        function onRevealRequested() {
            input.reveal();
        }
    }

    // The soft keyboard comes up after the focus, and takes its room from the scroller.
    Connections {
        target: input.scroller
        enabled: input.editing

        function onHeightChanged() {
            input.reveal();
        }
    }

    Rectangle {
        anchors.fill: parent
        opacity: input.editing ? 1 : 0.8
        color: Theme.color("input.bg")
        border.color: Theme.color(input.field.error ? "input.error" : "input.border")
        border.width: Math.max(1, Math.round(Resizer.value(2))) * (input.field.error ? 2 : 1)
    }

    Label {
        width: Resizer.value(25)
        topPadding: parent.height / 5
        horizontalAlignment: Text.AlignHCenter
        text: input.field.mark
        size: "middle"
        color: Theme.color("input.fontMark")
    }

    Label {
        id: title

        x: Resizer.value(25)
        anchors.verticalCenter: parent.verticalCenter
        // However long the title, there is room to type.
        width: Math.min(implicitWidth, 0.6 * input.width)
        wrapMode: Text.NoWrap
        clip: width < implicitWidth
        rightPadding: text === "" ? 0 : Resizer.value(8)
        text: input.titleText
        size: "middle"
        color: Theme.color("input.fontTitle")
    }

    Label {
        id: prompt

        anchors.fill: editor
        visible: editor.displayText === ""
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        opacity: 0.45
        color: editor.color
    }

    // While it is not being edited the text shows in the label below, masked and from its beginning.
    TextInput {
        id: editor

        anchors.fill: parent
        anchors.margins: 3
        anchors.leftMargin: Resizer.value(28) + title.width
        anchors.rightMargin: arrow.width + arrow.anchors.rightMargin + 3
        opacity: input.editing ? 1 : 0
        clip: input.editing
        enabled: input.field.editable
        verticalAlignment: TextInput.AlignVCenter
        font: prompt.font
        color: Theme.color("input.font")
        text: input.field.input
        inputMethodHints: input.field.numeric ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText
        onEnabledChanged: focus = false
        onTextEdited: {
            const typed = text;
            const caret = input.field.edit(typed, cursorPosition);
            if (typed !== input.field.input) {
                text = Qt.binding(() => input.field.input);
                cursorPosition = caret;
            }
        }
        Keys.onReturnPressed: finish()
        Keys.onEnterPressed: finish()

        function finish() {
            focus = false;
            input.field.enterPressed();
        }
    }

    Label {
        anchors.fill: editor
        visible: !input.editing
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        text: input.field.maskedInput
        color: editor.color
    }

    // 15 units wide, and as high as the picture would be at 20.
    Picture {
        id: arrow

        readonly property bool shown: String(input.selector) !== "" || input.field.clickable

        anchors.right: parent.right
        anchors.rightMargin: shown ? Resizer.value(10) : 0
        anchors.verticalCenter: parent.verticalCenter
        width: shown ? Resizer.value(15) : 0
        height: ready ? Resizer.value(20) * aspectRatio : parent.height
        source: input.selector
        fallback: input.field.clickable ? Embedded.input_arrow : ""
    }

    // Once the field is being edited, taps go to the text and move the caret.
    MouseArea {
        anchors.fill: parent
        enabled: !input.editing
        onClicked: {
            if (input.field.editable) {
                editor.forceActiveFocus();
                editor.cursorPosition = editor.length;
            } else {
                // Takes the keyboard away from whichever field had it.
                input.forceActiveFocus();
            }
            input.field.clicked();
        }
    }
}
