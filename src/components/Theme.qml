pragma Singleton
import QtQuick
import Venue.Look

// The theme, for use in bindings.
QtObject {
    // The path lies below the theme's "colors", as "RootBasket.item.font".
    function color(path: string): color {
        return Look.theme.color(path);
    }

    function hasColor(path: string): bool {
        return Look.theme.hasColor(path);
    }

    // The colour of an order's status, or the one at `otherwise` for a status that has none.
    function statusColor(code: string, otherwise: string): color {
        return Look.theme.statusColor(code, otherwise);
    }

    // In pixels.
    function fontSize(name: string): int {
        return Math.max(1, Math.round(Resizer.value(Look.theme.fontSize(name))));
    }

    function alpha(name: string): real {
        return Look.theme.alpha(name);
    }

    // Empty while the theme has no such picture.
    function image(key: string): url {
        return Look.theme.image(key);
    }

    // The stand-in for a missing picture: "ICON", "PANEL" or "FULL".
    function noItem(kind: string): url {
        return Look.theme.noItem(kind);
    }
}
