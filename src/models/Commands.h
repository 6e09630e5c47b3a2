#pragma once

#include <QString>

// Values that only commands carry.

/// A section or dish together with its place in the list that shows it.
struct ListRowObject {
    QString id;
    int position = 0;
};

struct FavoriteChangeObject {
    QString id; ///< The dish's menu id.
    bool status = false;
};

struct PickerResultObject {
    int first = 0; ///< The hour.
    int second = 0; ///< The minutes.
    int third = 0;
};
