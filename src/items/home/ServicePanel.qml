pragma ComponentBehavior: Bound
import QtQuick
import Venue.Controls

// A round button for each way of reaching the venue.
Row {
    id: panel

    required property var contacts
    // For each contact, its picture in the theme and the built-in one.
    readonly property var pictures: ({
        CALL: ["aboutCall", Embedded.about_call],
        SITE: ["aboutSite", Embedded.about_site],
        EMAIL: ["aboutEmail", Embedded.about_email],
        VK: ["aboutVk", Embedded.about_chat],
        INSTAGRAM: ["aboutInstagram", Embedded.about_camera]
    })

    signal chosen(string operation)

    spacing: Resizer.value(30)

    Repeater {
        model: panel.contacts

        IconButton {
            required property string modelData

            objectName: modelData
            width: Resizer.value(100)
            height: width
            round: width
            colors: "RootPlace.about.button"
            source: Theme.image(panel.pictures[modelData][0])
            fallback: panel.pictures[modelData][1]
            onClicked: panel.chosen(modelData)
        }
    }
}
