#pragma once

#include "models/Address.h"
#include "models/Orders.h"

#include <optional>

/// The record that a page is opened with, and that comes back with it from the page stack.
struct PageObject {
    QString name; ///< The page's own, as "RootItems".
    QString parent; ///< The name of the page it was opened from.
    QString header; ///< The header bar's title: a text key, or the venue's name.

    QString item; ///< The id of the section, dish or news item shown.
    /// The entry of its section's list that the dish stands for, since a section may list a dish twice.
    std::optional<int> position;
    int focused = 0; ///< The row of a section list to bring into view.
    double vScroll = 0; ///< The scroll position to come back to, in pixels.
    int offset = 0; ///< How many past orders the history has fetched.
    HistoryOrderObject order;
    QList<StreetObject> items; ///< The streets to search in.
    QString field; ///< The text key of the search field's title.
    QString url;
    QString text; ///< HTML, shown in preference to `url`.
};
