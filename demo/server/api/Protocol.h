#pragma once

#include "server/api/Call.h"

#include <QStringList>

/// The form that each request must have: its service, its fields, and whether it is signed.
namespace Protocol {

/// Every way in which the call departs from that form; empty for a sound one.
QStringList violations(const Call &call);

} // namespace Protocol
