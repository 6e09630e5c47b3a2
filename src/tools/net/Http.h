#pragma once

#include <QNetworkRequest>

#include <chrono>

class QNetworkReply;

/// The rules that all of the app's HTTP traffic follows.
namespace Http {

/// How long a connection may stay silent before its transfer fails.
constexpr std::chrono::milliseconds SILENCE_LIMIT = std::chrono::seconds(30);

/// Only such an address is ever fetched: the network layer would read a "file:" address just as well.
bool isWebAddress(const QUrl &url);

QNetworkRequest request(const QUrl &url, std::chrono::milliseconds silenceLimit);

/// 0 until the server has answered.
int status(const QNetworkReply &reply);
/// Whether the whole answer has arrived, and with a success status.
bool succeeded(const QNetworkReply &reply);

/// Ends the transfer, if there is one, without another signal to the object that is its parent.
void drop(QNetworkReply *reply);

} // namespace Http
