/*
 * Turns a source into a texture in steps that each trigger the next. A changed source clears the
 * picture and asks for a polish; the polish picks the address and takes the image from the cache
 * or starts a load; the image then marks the node for rebuilding. A failure sets `m_failed`, which
 * makes the next polish choose the fallback.
 */
#include "components/Picture.h"

#include "look/Look.h"
#include "tools/storage/FileManager.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

QImage withRoundedTop(const QImage &image, double radius)
{
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    // The rectangle is taller than the image by the radius, so its lower corners fall outside: at
    // 200 by 100 with radius 10 it ends at 110, and the bottom edge stays square.
    painter.drawRoundedRect(QRectF(0, 0, image.width(), image.height() + radius), radius, radius);
    return rounded;
}

} // namespace

Picture::Picture(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::sourceChanged, this, &Picture::restart);
}

Picture::~Picture()
{
    if (m_waiting && m_files) {
        m_files->removeWaiter(*this);
    }
}

double Picture::aspectRatio() const
{
    return isReady() ? double(m_image.height()) / m_image.width() : 0;
}

void Picture::restart()
{
    if (std::exchange(m_waiting, false)) {
        m_files->removeWaiter(*this);
    }
    m_load.reset();
    // Without this, a retry with the same address and size would equal the last request, and
    // `updatePolish` would return without loading.
    m_request = {};
    m_failed = false;
    setImage({});
    polish();
}

void Picture::reCheckImage()
{
    polish();
}

void Picture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void Picture::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && m_failed) {
        restart();
    }
}

QUrl Picture::urlToShow()
{
    if (m_failed) {
        return m_fallback;
    }
    if (m_storedSource.isEmpty()) {
        return m_source.isEmpty() ? m_fallback : m_source;
    }
    QUrl stored = m_files->getDataImageFromStorage(m_storedSource);
    // `m_waiting` stays true until `restart`, so repeated polishes register this item once. Until
    // the file is there the address is empty and nothing loads; `reCheckImage` brings the next
    // polish.
    if (stored.isEmpty() && !std::exchange(m_waiting, true)) {
        m_files->addSource(m_storedSource, *this);
    }
    return stored;
}

// Loading waits for the polish, when source and size have both settled.
void Picture::updatePolish()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || width() < 1) {
        return;
    }
    m_files = &Look::create(engine)->files();

    // The size is in device pixels: an item of 200 by 100 at a ratio of 2 asks for 400 by 200.
    const PictureCache::Request request{urlToShow(), (size() * window()->effectiveDevicePixelRatio()).toSize(),
                                        m_cover};
    if (request.url.isEmpty() || request == m_request) {
        return;
    }
    m_request = request;
    m_load.reset();

    if (const QImage image = m_files->cache().find(request); !image.isNull()) {
        setImage(image);
        return;
    }
    m_load = std::make_unique<QObject>();
    m_files->cache().load(request, m_load.get(), [this](const QImage &image) { onLoaded(image); });
    Q_EMIT statusChanged();
}

void Picture::onLoaded(const QImage &image)
{
    // Released first, so that `loading` is already false when `setImage` emits the status, and
    // deleted later, as the running callback is bound to this object.
    m_load.release()->deleteLater();
    // A fallback that fails as well does not loop, since the next polish makes the same request
    // and returns.
    if (image.isNull() && !isReady()) {
        m_failed = true;
        polish();
    }
    // When only another size of it failed, the picture at hand stays.
    setImage(image.isNull() ? m_image : image);
}

void Picture::setImage(const QImage &image)
{
    m_image = image;
    m_imageChanged = true;
    update();
    Q_EMIT statusChanged();
}

QSGNode *Picture::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    auto *node = static_cast<QSGImageNode *>(oldNode);
    // A mere resize keeps node and texture and only sets the rectangles below.
    if (std::exchange(m_imageChanged, false) || !node) {
        delete node;
        node = window()->createImageNode();
        // A 400 by 300 image in a 200 by 200 item shows 200 wide. With a top radius of 10 that
        // passes the limit of 190, and the radius becomes 20 in image pixels.
        const double shownWidth = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio).width();
        const bool rounded = m_topRadius > 0 && shownWidth > width() - m_topRadius;
        const QImage image = rounded ? withRoundedTop(m_image, m_topRadius * m_image.width() / shownWidth) : m_image;
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }

    QRectF shown = boundingRect();
    QRectF part = m_image.rect();
    // For a 400 by 300 image in a 100 by 100 item, cover takes the middle 300 by 300 of the image,
    // from x 50. Fitting shows all of it at 100 by 75, from y 12.5.
    if (m_cover) {
        part.setSize(size().scaled(part.size(), Qt::KeepAspectRatio));
        part.moveCenter(QRectF(m_image.rect()).center());
    } else {
        shown.setSize(part.size().scaled(size(), Qt::KeepAspectRatio));
        shown.moveCenter(boundingRect().center());
    }
    node->setRect(shown);
    node->setSourceRect(part);
    return node;
}
