#pragma once

#include "components/RecordModel.h"
#include "items/home/GalleryTile.h"

class MainEventDispatcher;
class PlaceData;

/// The tiles of the gallery page.
class GalleryTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs belong to the home page")
    Q_PROPERTY(RecordModel *tiles READ tiles CONSTANT)

public:
    GalleryTab(MainEventDispatcher &dispatcher, const PlaceData &place);

    RecordModel *tiles() { return &m_model; }

    /// Also brings back the tiles that were dropped, for another try.
    void show();

    Q_INVOKABLE void open(const QString &pictureId);
    /// Takes out the tiles of a preview that has failed to load.
    Q_INVOKABLE void drop(const QUrl &preview);

private:
    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    QList<GalleryTile> m_tiles;
    RecordModel m_model;
};
