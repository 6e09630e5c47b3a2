#pragma once

#include <QJsonObject>

struct Stores;

/// The basket and the guest's entries as they go to the server. The checkout form has checked them.
namespace OrderRequest {

/// The data of "CreateOrder", made once, at the tap that confirms the order.
QJsonObject createOrderObject(const Stores &stores);
/// Whether `other` carries every field of the order data `order` alike: the same order, whatever fields sending it
/// has added.
bool isTheSame(const QJsonObject &order, const QJsonObject &other);
/// Whether two "CreateOrder" data carry the same products and the same sums, delivery among them.
bool carriesTheSame(const QJsonObject &order, const QJsonObject &other);
/// The delivery address of this "CreateOrder" data as an account keeps it: names, not ids.
QJsonObject addressToSave(const QJsonObject &order);

} // namespace OrderRequest
