#pragma once

#include <QString>

/// A message for the toast.
struct MessageObject {
    QString text; ///< Already translated.
    QString type;
};
