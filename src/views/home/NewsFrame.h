#pragma once

#include "components/Page.h"
#include "models/Venue.h"

#include <QUrl>

class PlaceData;

/// The news viewer: one item's full picture, title and text.
class NewsFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(QString descriptionKey READ descriptionKey NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY changed)

public:
    NewsFrame(MainEventDispatcher &dispatcher, const PlaceData &place);

    QString titleKey() const { return m_news.name; }
    QString descriptionKey() const { return m_news.description; }
    QUrl picture() const;
    /// The picture's height over its width, as the venue data states them; 0 when it does not.
    double aspectRatio() const;

Q_SIGNALS:
    void changed();

private:
    void frameShow() override;

    const PlaceData &m_place;
    NewsObject m_news;
};
