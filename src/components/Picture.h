#pragma once

#include "interfaces/PictureWaiter.h"
#include "tools/storage/PictureCache.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

class FileManager;

/// Shows a picture from the shared cache, decoded at the size shown and with its proportions kept.
/// A new source takes the old picture away at once, so a recycled row never shows another row's picture.
/// A source that has failed gets another try whenever the item is shown again.
class Picture : public QQuickItem, private PictureWaiter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    /// Shown when there is no source or it fails to load.
    Q_PROPERTY(QUrl fallback MEMBER m_fallback NOTIFY sourceChanged)
    /// In place of `source`: an address that is downloaded once and then shown from the device.
    Q_PROPERTY(QString storedSource MEMBER m_storedSource NOTIFY sourceChanged)
    /// Fills the item and crops what overflows, instead of fitting into it.
    Q_PROPERTY(bool cover MEMBER m_cover NOTIFY sourceChanged)
    /// Rounds the two upper corners of a picture that spans the item's width.
    Q_PROPERTY(double topRadius MEMBER m_topRadius NOTIFY sourceChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY statusChanged)
    /// Whether a picture shows, be it the fallback.
    Q_PROPERTY(bool ready READ isReady NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY statusChanged)
    /// Height over width of the picture shown; 0 without one.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY statusChanged)

public:
    explicit Picture(QQuickItem *parent = nullptr);
    ~Picture() override;

    bool isLoading() const { return m_load != nullptr; }
    bool isReady() const { return !m_image.isNull(); }
    bool hasFailed() const { return m_failed; }
    double aspectRatio() const;

Q_SIGNALS:
    void sourceChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void reCheckImage() override;
    void restart();
    QUrl urlToShow();
    void onLoaded(const QImage &image);
    void setImage(const QImage &image);

    QUrl m_source;
    QUrl m_fallback;
    QString m_storedSource;
    bool m_cover = false;
    double m_topRadius = 0;

    // A list deletes its rows later, which at the end of the app may be after the stores have gone.
    QPointer<FileManager> m_files;
    PictureCache::Request m_request;
    std::unique_ptr<QObject> m_load; ///< Exists while a load runs; dropping it withdraws the load.
    bool m_waiting = false;
    bool m_failed = false;
    QImage m_image;
    bool m_imageChanged = false;
};
