/*
 * Keeps downloaded pictures as files in one folder and tells waiters when theirs has come or
 * failed. addSource() lists the waiter and starts the loader, whose final event leads through
 * finishDownload() to the waiter's reCheckImage(). m_requested holds the addresses already given
 * to the loader, m_waiting the pairs of address and waiter still to be told. Waiters are held as
 * bare pointers and are not owned.
 */
#include "tools/storage/PictureStore.h"

#include "interfaces/PictureWaiter.h"
#include "tools/SHA.h"
#include "tools/storage/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

// File systems take 255 bytes, and a file is written under a longer name at first.
constexpr int MAX_NAME_BYTES = 240;

/// The digest of the whole address, since addresses often end alike, followed by the picture's own extension.
QString nameOfPicture(const QString &url)
{
    // Matched against the path alone, so "a.jpg?v=2" still gives ".jpg"; an address without an
    // extension is named by its digest only.
    static const QRegularExpression extension(R"(\.[A-Za-z0-9]{1,8}$)");
    return SHA::getSHA(url) + extension.match(QUrl(url).path()).captured();
}

} // namespace

PictureStore::PictureStore(QString folder, QString placeId, QNetworkAccessManager &network)
    : m_folder(std::move(folder))
    , m_placeId(std::move(placeId))
    , m_loader(network)
{
    connect(&m_loader, &DataLoader::loaderEvent, this, [this](const DataLoaderEvent &event) {
        if (event.failed() || event.type == DataLoaderEvent::DATALOAD_STATUS_COMPLETE) {
            finishDownload(event);
        }
    });
}

QString PictureStore::pathOfFile(const QString &fileName) const
{
    // The length is counted in UTF-8 bytes, not characters: 130 letters of two bytes each make 260
    // and are refused.
    const bool plain =
        !fileName.contains('/') && !fileName.contains('\\') && fileName.toUtf8().size() <= MAX_NAME_BYTES;
    // Refused in any spelling of its case, so that no picture can overwrite the version record.
    const bool reserved = fileName.compare(VERSION_FILE, Qt::CaseInsensitive) == 0;
    return plain && !reserved ? Files::pathInside(m_folder, fileName) : QString();
}

QString PictureStore::pathOfPicture(const QString &url) const
{
    // An address without the venue id has no place here: find() comes back empty for it, and
    // nothing is written.
    if (!url.contains(m_placeId)) {
        return {};
    }
    return pathOfFile(nameOfPicture(url));
}

QStringList PictureStore::fileNames() const
{
    return QDir(m_folder).entryList(QDir::Files);
}

QUrl PictureStore::find(const QString &url) const
{
    return Files::urlIfExists(pathOfPicture(url));
}

void PictureStore::removeAll()
{
    // The deleted pictures must be able to come again in this run.
    m_requested.removeIf([this](const QString &url) { return !find(url).isEmpty(); });
    // Deleted only after the step above, which tells by the files which addresses to forget.
    QDir(m_folder).removeRecursively();
}

void PictureStore::addSource(const QString &url, PictureWaiter &waiter)
{
    if (!find(url).isEmpty()) {
        return;
    }
    if (const Waiting waiting{url, &waiter}; !m_waiting.contains(waiting)) {
        m_waiting.append(waiting);
    }
    // An address stays listed after a failure, so a further waiter starts no second load;
    // reLoadSources() asks for it again.
    if (!m_requested.contains(url)) {
        m_requested.insert(url);
        m_loader.load(url);
    }
}

void PictureStore::removeWaiter(PictureWaiter &waiter)
{
    m_waiting.removeIf([&waiter](const Waiting &waiting) { return waiting.waiter == &waiter; });
}

void PictureStore::reLoadSources()
{
    if (m_waiting.isEmpty()) {
        return;
    }
    m_loader.clearAllLoads();
    for (const QString &url : std::as_const(m_requested)) {
        m_loader.load(url);
    }
}

void PictureStore::finishDownload(const DataLoaderEvent &event)
{
    // A copy, since a waiter may add and remove waiters when it is called.
    QList<Waiting> listed = m_waiting;
    // The file is written before the waiters are called, so that they can find it. On success the
    // latest waiter is called first; on failure the order of adding is kept and all stay listed
    // for another try.
    if (!event.failed()) {
        Files::write(pathOfPicture(event.url), event.data);
        std::ranges::reverse(listed);
    }
    for (const Waiting &waiting : std::as_const(listed)) {
        // A waiter withdrawn by an earlier call in this loop may already be destroyed, so the live
        // list is asked before its pointer is used.
        if (waiting.url != event.url || !m_waiting.contains(waiting)) {
            continue;
        }
        if (!event.failed()) {
            // Removed before the call, so that a waiter that adds itself again from reCheckImage()
            // stays listed.
            m_waiting.removeOne(waiting);
        }
        waiting.waiter->reCheckImage();
    }
}
