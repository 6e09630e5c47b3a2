#pragma once

#include "events/DataLoaderEvent.h"

#include <QObject>

class QNetworkAccessManager;

/// Downloads files into memory, one after another.
class DataLoader : public QObject
{
    Q_OBJECT

public:
    explicit DataLoader(QNetworkAccessManager &network);

    void load(const QString &url);
    void clearAllLoads();
    void restartLoadAfterError();

    /// The running download first. An address leaves the queue only after its last event.
    QStringList queue() const;
    qsizetype queueLength() const;

Q_SIGNALS:
    void loaderEvent(const DataLoaderEvent &event);
};
