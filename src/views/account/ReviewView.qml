pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property ReviewFrame frame

    colors: "RootReview"

    Panel {
        id: panel

        width: Resizer.value(640)
        height: Math.min(header.height + content.height + strip.height, view.height - Resizer.value(40))
        color: Theme.color("RootReview.bg")

        PanelHeader {
            id: header

            colors: "RootReview.header"
            text: "Опрос"
            fontSize: "biggest"
        }

        ScrollerSkin {
            anchors.top: header.bottom
            anchors.bottom: strip.top
            width: parent.width
            contentHeight: content.height

            Column {
                id: content

                x: Resizer.value(30)
                width: panel.width - 2 * x
                topPadding: x
                bottomPadding: Resizer.value(10)
                spacing: Resizer.value(24)

                Label {
                    objectName: "order"
                    width: parent.width
                    text: "Вам был доставлен заказ №" + view.frame.order
                    size: "main"
                    color: Theme.color("RootReview.font")
                }

                Label {
                    width: parent.width
                    text: "Будем вам признательны за оценку нашей работы."
                    color: Theme.color("RootReview.font")
                }

                Repeater {
                    model: ["Качество еды:", "Скорость доставки:", "Работа оператора:"]

                    Column {
                        id: question

                        required property int index
                        required property string modelData

                        objectName: "question:" + index
                        spacing: Resizer.value(6)

                        Label {
                            text: question.modelData
                            color: Theme.color("RootReview.font")
                        }

                        ReviewPanel {
                            width: content.width
                            rating: view.frame.ratings[question.index]
                            onRated: stars => view.frame.rate(question.index, stars)
                        }
                    }
                }

                Input {
                    objectName: "comment"
                    width: parent.width
                    field: view.frame.comment
                    titleText: "Комментарии:"
                }
            }
        }

        Row {
            id: strip

            readonly property real buttonWidth: (panel.width - 2 * leftPadding - spacing) / 2

            anchors.bottom: parent.bottom
            padding: Resizer.value(24)
            leftPadding: content.x
            spacing: Resizer.value(20)

            TextButton {
                objectName: "cancel"
                width: strip.buttonWidth
                colors: "RootReview.button"
                fontSize: "add"
                text: "Отмена"
                onClicked: view.frame.cancel()
            }

            TextButton {
                objectName: "send"
                width: strip.buttonWidth
                colors: "RootReview.button"
                fontSize: "add"
                text: "Отправить"
                onClicked: view.frame.send()
            }
        }

        // Taps go through to the buttons, so a guest who has rated by now need not wait.
        Rectangle {
            objectName: "warning"
            anchors.bottom: parent.bottom
            width: parent.width
            height: strip.height
            visible: view.frame.warning
            radius: panel.radius
            color: Theme.color("RootReview.error.bg")

            Label {
                anchors.centerIn: parent
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                text: "Сделайте хотя бы одну оценку"
                color: Theme.color("RootReview.error.font")
            }
        }
    }
}
