#pragma once

#include <QString>
#include <QVariant>

/// A command: what a screen asks the application to do.
struct MainEvent {
    QString mType; ///< The family, as "ROOT_BASKET".
    QString operation; ///< The command within its family, as "PLUS".
    QVariant value;
};
