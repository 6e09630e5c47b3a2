#pragma once

#include <QByteArray>

#include <memory>

/// The venue's whole content, read once into typed tables that keep the document's order.
struct VenueDocument {
    /// Null when the bytes are not a JSON object.
    static std::shared_ptr<const VenueDocument> parse(const QByteArray &json);

    int version = 0;
};
