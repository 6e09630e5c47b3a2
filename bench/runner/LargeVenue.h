#pragma once

#include <QJsonObject>

/// The demo venue with the two sections and the streets that `Setting` names. Each new dish is modelled on one of the
/// demo's, with texts and picture addresses of its own. The venue never closes.
QJsonObject largeVenue(const QJsonObject &demo);
