#pragma once

#include "interfaces/PictureWaiter.h"
#include "items/home/NewsPreview.h"

#include <QTimer>

class FileManager;
class MainEventDispatcher;
class PlaceData;
class Translates;

/// The first few news items, of which NewsPanel.qml shows one at a time.
class NewsStrip : public QObject, private PictureWaiter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The strip belongs to the home page")
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(NewsPreview current READ current NOTIFY changed)
    Q_PROPERTY(NewsPreview next READ next NOTIFY changed)

public:
    NewsStrip(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
              FileManager &files);
    ~NewsStrip() override;

    int count() const { return static_cast<int>(m_news.size()); }
    int currentIndex() const { return m_current; }
    NewsPreview current() const { return m_news.value(m_current); }
    NewsPreview next() const { return m_news.value(nextIndex()); }

    /// Goes on from the item it was on, which gets its full time.
    void start();
    void stop() { m_turnTimer.stop(); }

    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    int nextIndex() const { return m_current + 1 < count() ? m_current + 1 : 0; }
    void takeNews();
    /// The strip only sets the downloads going; the picture on show waits for its own.
    void reCheckImage() override { }

    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    const Translates &m_translates;
    FileManager &m_files;
    QList<NewsPreview> m_news;
    int m_current = 0;
    QTimer m_turnTimer;
};
