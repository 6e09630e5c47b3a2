#pragma once

#include "components/Frame.h"

#include <QUrl>

class PlaceData;

/// The gallery viewer: one picture over the whole screen.
class GalleryFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QUrl picture READ picture NOTIFY pictureChanged)

public:
    GalleryFrame(MainEventDispatcher &dispatcher, const PlaceData &place);

    /// Empty while the viewer is closed.
    QUrl picture() const { return m_picture; }

    const QString &frameData() const { return m_frameData; }
    /// Opens the viewer on the gallery record with this id, provided it has a full picture.
    void setFrameData(const QString &pictureId);

    Q_INVOKABLE void close() { setVisible(false); }

Q_SIGNALS:
    void pictureChanged();

private:
    void frameHide() override { setPicture({}); }
    void setPicture(const QUrl &picture);

    const PlaceData &m_place;
    QString m_frameData;
    QUrl m_picture;
};
