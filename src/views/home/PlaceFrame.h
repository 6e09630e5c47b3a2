#pragma once

#include "components/Page.h"
#include "items/home/NewsStrip.h"
#include "items/menu/MenuListing.h"
#include "views/home/AboutTab.h"
#include "views/home/GalleryTab.h"

/// The home page: the menu, about, news and gallery tabs side by side.
class PlaceFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    /// The text keys of the tabs' captions.
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int page READ page NOTIFY pageShown)
    Q_PROPERTY(MenuListing *menu READ menu CONSTANT)
    Q_PROPERTY(NewsStrip *strip READ strip CONSTANT)
    Q_PROPERTY(AboutTab *about READ about CONSTANT)
    Q_PROPERTY(RecordModel *news READ news CONSTANT)
    Q_PROPERTY(GalleryTab *gallery READ gallery CONSTANT)

public:
    PlaceFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
               const Clock &clock, FileManager &files, DishOffers &offers);

    QStringList tabs() const { return m_tabs; }
    int page() const { return m_page; }
    MenuListing *menu() { return &m_menu; }
    NewsStrip *strip() { return &m_strip; }
    AboutTab *about() { return &m_about; }
    RecordModel *news() { return &m_news; }
    GalleryTab *gallery() { return &m_gallery; }

    void setFrameData(const PageObject &data) override;
    /// Shows the tab and fills it anew, also when it is the current one.
    void setPage(int page);

    // The opening hours; see DutyTime.
    void addDutyTime() { m_about.addDutyTime(); }
    bool timeIsEmpty() const { return m_about.dutyTime()->timeIsEmpty(); }
    bool isWorking() { return m_about.dutyTime()->isWorking(); }
    QString openTime() const { return m_about.dutyTime()->openTime(); }
    QString timeToWait() const { return m_about.dutyTime()->timeToWait(); }

    Q_INVOKABLE void tapTab(int page);
    /// A swipe is bringing the tab into view.
    Q_INVOKABLE void fill(int page);
    /// A swipe has come to rest on the tab.
    Q_INVOKABLE void settleOn(int page);
    Q_INVOKABLE void openNews(const QString &newsId);

Q_SIGNALS:
    void tabsChanged();
    void pageShown();

private:
    enum Tab { Menu, About, News, Gallery };

    void frameShow() override { runStrip(); }
    void frameHide() override { runStrip(); }
    /// The strip turns only while the guest can see it.
    void runStrip();
    NewsPreview newsAt(int row) const;

    const PlaceData &m_place;
    const Translates &m_translates;
    QStringList m_tabs;
    int m_page = Menu;
    MenuListing m_menu;
    NewsStrip m_strip;
    AboutTab m_about;
    RecordModel m_news;
    GalleryTab m_gallery;
};
