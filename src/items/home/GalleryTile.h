#pragma once

#include <QQmlEngine>
#include <QUrl>

/// One picture of the gallery, as its tile shows it.
struct GalleryTile {
    Q_GADGET
    QML_VALUE_TYPE(galleryTile)
    Q_PROPERTY(QString pictureId MEMBER pictureId)
    Q_PROPERTY(QUrl preview MEMBER preview)

public:
    QString pictureId;
    QUrl preview;
};
