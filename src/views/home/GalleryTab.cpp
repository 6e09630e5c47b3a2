/*
 * Turns the venue's gallery into tiles, which the model's callback reads by row from `m_tiles`; a
 * change to that list is therefore followed by a refresh with its new size.
 */
#include "views/home/GalleryTab.h"

#include "tools/MainEventDispatcher.h"
#include "tools/venue/PlaceData.h"

GalleryTab::GalleryTab(MainEventDispatcher &dispatcher, const PlaceData &place)
    : m_dispatcher(dispatcher)
    , m_place(place)
    , m_model([this](int row) { return m_tiles.value(row); })
{
}

void GalleryTab::show()
{
    m_tiles.clear();
    for (const GalleryPictureObject &picture : m_place.gallery().value_or(QList<GalleryPictureObject>())) {
        m_tiles.append({.pictureId = picture.id, .preview = m_place.getImageURL(picture.dh_preview)});
    }
    m_model.refresh(m_tiles.size());
}

void GalleryTab::open(const QString &pictureId)
{
    m_dispatcher.dispatch("ROOT_GALLERY", "OPEN", pictureId);
}

void GalleryTab::drop(const QUrl &preview)
{
    // Tiles that share the preview address go together; without a match the model is left alone.
    if (m_tiles.removeIf([&preview](const GalleryTile &tile) { return tile.preview == preview; }) > 0) {
        m_model.refresh(m_tiles.size());
    }
}
