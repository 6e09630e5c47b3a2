pragma Singleton
import QtQuick
import Venue.Look

// The text table, for use in bindings.
QtObject {
    function hashToText(key: string): string {
        return Look.texts.hashToText(key);
    }

    // The text of a key, else the value itself.
    function textOrSelf(value: string): string {
        return Look.texts.textOrSelf(value);
    }
}
