/*
 * Describes one step of a download, where the type tells which of the other fields have a meaning.
 */
#pragma once

#include <QByteArray>
#include <QString>

/// Progress or outcome of one download.
struct DataLoaderEvent {
    enum Type {
        DATALOAD_STATUS_OPEN,
        DATALOAD_STATUS_IN_PROGRESS,
        DATALOAD_STATUS_HTTP_STATUS,
        DATALOAD_STATUS_COMPLETE,
        DATALOAD_STATUS_IO_ERROR,
        DATALOAD_STATUS_SECURITY_ERROR,
    };

    Type type = DATALOAD_STATUS_OPEN;
    QString url;
    QByteArray data; ///< Only with DATALOAD_STATUS_COMPLETE.
    int httpStatus = 0;
    qint64 bytesLoaded = 0;
    qint64 bytesTotal = 0;

    // DATALOAD_STATUS_HTTP_STATUS is not a failure here, whatever code httpStatus holds.
    bool failed() const { return type == DATALOAD_STATUS_IO_ERROR || type == DATALOAD_STATUS_SECURITY_ERROR; }
};
