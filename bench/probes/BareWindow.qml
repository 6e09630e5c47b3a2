import QtQuick

Rectangle {
    color: "linen"
}
