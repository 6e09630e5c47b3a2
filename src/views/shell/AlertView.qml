import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property AlertFrame frame

    colors: "RootAlert"
    onBackdropClicked: frame.tapBeside()

    Panel {
        width: 0.83 * view.width
        height: content.height
        color: Theme.color("RootAlert.bg")

        Column {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter
            width: 0.75 * view.width
            topPadding: Resizer.value(30)
            bottomPadding: topPadding
            spacing: Resizer.value(15)

            DialogTitle {
                id: title

                colors: view.colors
                text: Translates.textOrSelf(view.frame.title)
                lineWidth: 2
            }

            ScrollColumn {
                width: parent.width
                maximumHeight: Math.min(0.6 * view.height + Resizer.value(140), view.height - Resizer.value(140))
                    - title.height - buttons.height - 2 * (content.topPadding + content.spacing)
                visible: view.frame.message !== "" || view.frame.addText1 !== ""
                spacing: content.spacing

                Label {
                    objectName: "message"
                    width: parent.width
                    topPadding: Resizer.value(15)
                    visible: text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.color("RootAlert.fontMessage")
                    text: Translates.textOrSelf(view.frame.message)
                }

                ClosedNotice {
                    objectName: "closed"
                    width: parent.width
                    visible: view.frame.addText1 !== ""
                    opening: Translates.textOrSelf(view.frame.addText1)
                    wait: Translates.textOrSelf(view.frame.addText2)
                    question: Translates.textOrSelf(view.frame.addText3)
                }
            }

            Row {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Resizer.value(15)
                spacing: Resizer.value(30)

                AnswerButton {
                    objectName: "button1"
                    name: view.frame.button1
                    width: (content.width - 15) / 2
                    onClicked: view.frame.press(1)
                }

                AnswerButton {
                    objectName: "button2"
                    name: view.frame.button2
                    width: (content.width - 15) / 2
                    onClicked: view.frame.press(2)
                }
            }
        }
    }

    component AnswerButton: TextButton {
        required property string name

        visible: name !== ""
        round: Resizer.value(20)
        colors: "RootAlert.button"
        text: Translates.hashToText(name)
    }
}
