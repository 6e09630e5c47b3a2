#pragma once

#include <QJsonObject>

struct Stores;

/// The basket and the guest's entries as they go to the server. The checkout form has checked them.
namespace OrderRequest {

/// The data of "CreateOrder".
QJsonObject createOrderObject(Stores &stores);
/// The delivery address as an account keeps it: names, not ids.
QJsonObject addressToSave(const Stores &stores);

} // namespace OrderRequest
