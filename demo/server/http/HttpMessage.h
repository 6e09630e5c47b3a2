/*
 * Plain values that carry one request to a handler and its response back.
 */
#pragma once

#include <QByteArray>
#include <QUrl>

struct HttpRequest {
    QByteArray method;
    /// Path and query.
    QUrl url;
    QByteArray body;
};

struct HttpResponse {
    // CutShort promises the full length but sends half the body; None sends nothing.
    enum class Delivery { Whole, CutShort, None };

    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    /// Where a redirect leads.
    QByteArray location;
    Delivery delivery = Delivery::Whole;
};
