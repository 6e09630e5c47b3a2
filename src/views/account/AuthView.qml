import QtQuick
import Venue.Controls
import Venue.Items
import Venue.Views

OverlaySkin {
    id: view

    required property AuthFrame frame

    colors: "RootAuth"

    Panel {
        id: panel

        width: Resizer.value(640)
        height: Math.min(header.height + content.height, view.height - Resizer.value(40))
        color: Theme.color("RootAuth.bg")

        PanelHeader {
            id: header

            colors: "RootAuth.header"
            text: Translates.hashToText("RootAuth.label.title")
            fontSize: "big"

            ImageButton {
                objectName: "close"
                anchors.right: parent.right
                anchors.rightMargin: Resizer.value(10)
                anchors.verticalCenter: parent.verticalCenter
                width: Resizer.value(80)
                height: width
                colors: "RootAuth.button2"
                source: Theme.image("authClose")
                fallback: Embedded.close
                onClicked: view.frame.cancel()
            }
        }

        ScrollerSkin {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: content.height

            Column {
                id: content

                x: Resizer.value(30)
                width: panel.width - 2 * x
                topPadding: x
                bottomPadding: Resizer.value(36)

                AuthStep {
                    number: 1
                    current: view.frame.step === AuthFrame.PhoneStep
                    title: "RootAuth.label.title.phone"

                    Input {
                        objectName: "phone"
                        width: parent.width - (field.editable ? 0 : edit.width + Resizer.value(16))
                        field: view.frame.phone
                        titleText: "+7"
                    }

                    IconButton {
                        id: edit

                        objectName: "edit"
                        anchors.right: parent.right
                        width: height
                        height: parent.height
                        visible: !view.frame.phone.editable
                        colors: "RootAuth.button"
                        source: Theme.image("edit")
                        fallback: Embedded.edit
                        onClicked: view.frame.editPhone()
                    }
                }

                AuthStep {
                    number: 2
                    current: view.frame.step === AuthFrame.RequestStep

                    TextButton {
                        objectName: "getPin"
                        width: parent.width - Resizer.value(96)
                        enabled: view.frame.canGetPin
                        colors: "RootAuth.button"
                        fontSize: "add"
                        text: Translates.hashToText("RootAuth.button.title.getPin")
                        onClicked: view.frame.pressGetPin()
                    }

                    BusyIndicatorSkin {
                        objectName: "spinner"
                        anchors.right: parent.right
                        anchors.rightMargin: Resizer.value(12)
                        anchors.verticalCenter: parent.verticalCenter
                        visible: view.frame.waiting
                    }
                }

                AuthStep {
                    number: 3
                    current: view.frame.step === AuthFrame.PinStep
                    title: "RootAuth.label.title.pin"

                    Input {
                        objectName: "pin"
                        width: parent.width
                        field: view.frame.pin
                    }
                }

                AuthStep {
                    number: 4
                    current: view.frame.step === AuthFrame.NameStep
                    title: "RootAuth.label.title.name"
                    last: true

                    Input {
                        objectName: "name"
                        width: parent.width
                        field: view.frame.clientName
                        promptText: Translates.hashToText("RootAuth.input.prompt.name")
                    }
                }

                TextButton {
                    objectName: "send"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0.6 * panel.width
                    enabled: view.frame.canSignIn
                    colors: "RootAuth.button"
                    fontSize: "add"
                    text: Translates.hashToText("RootAuth.button.title.auth")
                    onClicked: view.frame.signIn()
                }
            }
        }
    }
}
