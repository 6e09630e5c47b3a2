#pragma once

#include "events/DataLoaderEvent.h"
#include "tools/net/Http.h"

#include <QObject>
#include <QStringList>

class QNetworkAccessManager;

/// Downloads files into memory, one after another. No event comes before `load` has returned.
/// An HTTP error status is an I/O error, and an address that is not http or https a security error.
class DataLoader : public QObject
{
    Q_OBJECT

public:
    explicit DataLoader(QNetworkAccessManager &network, std::chrono::milliseconds silenceLimit = Http::SILENCE_LIMIT);

    void load(const QString &url);
    void clearAllLoads();
    void restartLoadAfterError();

    /// The running download first. An address leaves the queue only after its last event.
    QStringList queue() const { return m_queue; }
    qsizetype queueLength() const { return m_queue.size(); }

Q_SIGNALS:
    void loaderEvent(const DataLoaderEvent &event);

private:
    void loadElement();
    void download();
    void finish(const DataLoaderEvent &event);
    void closeDownload();

    QNetworkAccessManager &m_network;
    std::chrono::milliseconds m_silenceLimit;
    QStringList m_queue;
    QNetworkReply *m_reply = nullptr;
    bool m_started = false;
    int m_attempt = 0; ///< Grows whenever a download is closed, so that what is left of it can tell.
};
