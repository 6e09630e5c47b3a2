/*
 * Answers picture requests from memory, or else takes them through a download, for web addresses,
 * and a decoding. Waiters for one address share its download, and waiters for one request share
 * its decoding. Only decode() runs on the pool's threads; its result is posted back, so the maps,
 * queues and counters are touched on the cache's own thread alone and need no lock. A failure
 * travels the same way as a null image.
 */
#include "tools/storage/PictureCache.h"

#include "tools/net/Http.h"
#include "tools/storage/Files.h"
#include "tools/storage/PictureDecoder.h"

#include <QTimer>

namespace {

constexpr qsizetype MAX_ENTRIES = 1000;
constexpr qsizetype MAX_PIXEL_BYTES = 96'000'000;
constexpr qsizetype MAX_DOWNLOADED_BYTES = 24'000'000;
constexpr int DECODER_THREADS = 2;
constexpr auto BASE64_MARK = ";base64,";

/// An entry costs its size but at least its share of the whole, so one limit bounds both bytes and entries.
template<typename Key, typename Value>
void remember(QCache<Key, Value> &cache, const Key &key, const Value &value, qsizetype bytes)
{
    // With a limit of 96,000,000 the least cost is 96,000, so a 400-byte picture counts as 96,000
    // and no more than 1000 entries fit. The cache owns the copy, and deletes it at once if it
    // costs more than the whole limit.
    cache.insert(key, new Value(value), std::max(bytes, cache.maxCost() / MAX_ENTRIES));
}

QImage decode(const PictureCache::Request &request, const QByteArray &downloaded)
{
    const QUrl &url = request.url;
    if (url.scheme() == "data") {
        // Section 1 is everything after the first mark, so "image/png;base64,AAAA" and
        // ";base64,AAAA" both give "AAAA".
        const QByteArray bytes = QByteArray::fromBase64(url.path().section(BASE64_MARK, 1).toLatin1());
        return PictureDecoder::onWhite(PictureDecoder::decode(bytes, request.size, request.cover));
    }
    const QByteArray bytes = Http::isWebAddress(url)
        ? downloaded
        : Files::read(url.scheme() == "qrc" ? ':' + url.path() : url.toLocalFile());
    return PictureDecoder::decode(bytes, request.size, request.cover);
}

} // namespace

template<typename Key>
bool PictureCache::keepIfWanted(QHash<Key, QList<Waiter>> &waiters, const Key &key)
{
    // A QPointer turns null when its receiver is destroyed; a key that is not in the map counts as
    // unwanted.
    const bool wanted =
        std::ranges::any_of(waiters.value(key), [](const Waiter &waiter) { return !waiter.receiver.isNull(); });
    if (!wanted) {
        waiters.remove(key);
    }
    return wanted;
}

PictureCache::PictureCache(QNetworkAccessManager &network)
    : m_pictures(MAX_PIXEL_BYTES)
    , m_downloaded(MAX_DOWNLOADED_BYTES)
    , m_downloads(network, [this](const QUrl &url) { return keepIfWanted(m_awaitingDownload, url); })
{
    m_decoders.setMaxThreadCount(DECODER_THREADS);
    connect(&m_downloads, &PictureDownloads::finished, this, &PictureCache::finishDownload);
}

PictureCache::~PictureCache()
{
    // Running decodings post their results to this object, so it must outlive them.
    m_decoders.waitForDone();
}

QUrl PictureCache::getBitmapData(const QString &base64)
{
    QUrl url;
    url.setScheme("data");
    url.setPath(BASE64_MARK + base64);
    return url;
}

QImage PictureCache::find(const Request &request)
{
    const QImage *picture = m_pictures.object(request);
    return picture ? *picture : QImage();
}

void PictureCache::load(const Request &request, QObject *receiver, std::function<void(const QImage &)> done)
{
    const Waiter waiter{request, receiver, std::move(done)};
    if (const QImage picture = find(request); !picture.isNull()) {
        // Put off to the event loop, so that `done` is not called before load() has returned, even
        // for a picture at hand.
        QTimer::singleShot(0, this, [waiter, picture] { answer({waiter}, picture); });
    } else if (!Http::isWebAddress(request.url) || m_awaitingDecoding.contains(request)) {
        // For a request that already awaits decoding, the empty bytes are ignored: the waiter just
        // joins the list.
        queueDecoding(waiter, {});
    } else if (const QByteArray *downloaded = m_downloaded.object(request.url)) {
        queueDecoding(waiter, *downloaded);
    } else {
        // Asked before the append below creates the key. The waiter must be listed before add(),
        // which may ask at once whether the address is still wanted.
        const bool first = !m_awaitingDownload.contains(request.url);
        m_awaitingDownload[request.url].append(waiter);
        if (first) {
            m_downloads.add(request.url);
        }
    }
}

void PictureCache::forgetFiles()
{
    // Marks decodings under way as outdated; finishDecoding() compares the number they started
    // with.
    ++m_filesVersion;
    for (const Request &request : m_pictures.keys()) {
        if (request.url.isLocalFile()) {
            m_pictures.remove(request);
        }
    }
}

void PictureCache::finishDownload(const QUrl &url, const QByteArray &bytes)
{
    // Taken out before anyone is answered, so that a receiver that loads the address again from
    // its callback starts a new download.
    const QList<Waiter> waiters = m_awaitingDownload.take(url);
    if (bytes.isEmpty()) {
        answer(waiters, {});
        return;
    }
    remember(m_downloaded, url, bytes, bytes.size());
    for (const Waiter &waiter : waiters) {
        queueDecoding(waiter, bytes);
    }
}

void PictureCache::queueDecoding(const Waiter &waiter, const QByteArray &downloaded)
{
    // One address wanted in two sizes makes two requests, and so two decodings of the same bytes.
    if (!m_awaitingDecoding.contains(waiter.request)) {
        m_decodingQueue.append({waiter.request, downloaded});
    }
    m_awaitingDecoding[waiter.request].append(waiter);
    startDecodings();
}

void PictureCache::startDecodings()
{
    // The queue is kept here rather than in the pool, so that withdrawn requests can still be left out.
    while (m_runningDecodings < DECODER_THREADS && !m_decodingQueue.isEmpty()) {
        const Decoding decoding = m_decodingQueue.takeFirst();
        if (!keepIfWanted(m_awaitingDecoding, decoding.request)) {
            continue;
        }
        ++m_runningDecodings;
        m_decoders.start([this, decoding, filesVersion = m_filesVersion] {
            const QImage picture = decode(decoding.request, decoding.downloaded);
            // Runs on the cache's thread, not on the decoder's.
            QMetaObject::invokeMethod(this, [this, request = decoding.request, picture, filesVersion] {
                finishDecoding(request, picture, filesVersion);
            });
        });
    }
}

void PictureCache::finishDecoding(const Request &request, const QImage &picture, int filesVersion)
{
    --m_runningDecodings;
    // A decoding begun at version 4 that ends at version 5 is thrown away and queued again at the
    // front; its waiters stay listed.
    if (request.url.isLocalFile() && filesVersion != m_filesVersion) {
        // The file was replaced while it was being read.
        m_decodingQueue.prepend({request});
    } else {
        if (picture.isNull()) {
            // Bytes that give no picture are not kept, so a later load downloads them afresh.
            m_downloaded.remove(request.url);
        } else {
            remember(m_pictures, request, picture, picture.sizeInBytes());
        }
        answer(m_awaitingDecoding.take(request), picture);
    }
    startDecodings();
}

void PictureCache::answer(const QList<Waiter> &waiters, const QImage &picture)
{
    for (const Waiter &waiter : waiters) {
        // Tested just before each call, since an earlier callback may have destroyed this
        // receiver.
        if (waiter.receiver) {
            waiter.done(picture);
        }
    }
}
