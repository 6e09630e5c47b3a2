/*
 * Looks up a picture by its id and shows the viewer only when an address comes out; hiding the
 * viewer clears the picture.
 */
#include "views/home/GalleryFrame.h"

#include "tools/venue/PlaceData.h"

GalleryFrame::GalleryFrame(MainEventDispatcher &dispatcher, const PlaceData &place)
    : Frame("RootGallery", dispatcher)
    , m_place(place)
{
}

void GalleryFrame::setFrameData(const QString &pictureId)
{
    m_frameData = pictureId;
    const GalleryPictureObject *record = m_place.galleryItemById(pictureId);
    // An unknown id gives an empty picture, so the viewer is hidden.
    setPicture(record ? m_place.getImageURL(record->dh_standard) : QString());
    setVisible(!m_picture.isEmpty());
}

void GalleryFrame::setPicture(const QUrl &picture)
{
    m_picture = picture;
    Q_EMIT pictureChanged();
}
