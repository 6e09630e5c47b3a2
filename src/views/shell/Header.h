#pragma once

#include "components/Frame.h"

class BasketData;
class PlaceData;
class Theme;

/// The bar above every page. Its title is both the text shown and what selects its buttons.
class Header : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool titleShown READ isTitleShown NOTIFY titleChanged)
    Q_PROPERTY(bool titleCentered READ isTitleCentered NOTIFY titleChanged)
    /// Whether the title may run on to the right edge.
    Q_PROPERTY(bool titleWide READ isTitleWide NOTIFY titleChanged)
    /// The key of the theme picture behind the bar; empty for none.
    Q_PROPERTY(QString logo READ logo NOTIFY titleChanged)
    Q_PROPERTY(bool canBack READ canBack NOTIFY titleChanged)
    Q_PROPERTY(bool hasOptions READ hasOptions NOTIFY titleChanged)
    Q_PROPERTY(bool hasBasket READ hasBasket NOTIFY titleChanged)
    Q_PROPERTY(bool hasBucket READ hasBucket NOTIFY titleChanged)
    Q_PROPERTY(QString sum MEMBER m_sum NOTIFY sumChanged)

public:
    Header(MainEventDispatcher &dispatcher, const Theme &theme, const PlaceData &place, const BasketData &basket);

    /// A text key, or the venue's name.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    bool isTitleShown() const { return logo() != u"headerLogo"; }
    bool isTitleCentered() const { return !(canBack() && hasOptions()); }
    bool isTitleWide() const { return m_buttons.wideTitle; }
    QString logo() const;
    bool canBack() const { return m_buttons.back; }
    bool hasOptions() const { return m_buttons.options; }
    bool hasBasket() const { return m_buttons.basket; }
    bool hasBucket() const { return m_buttons.bucket; }

    /// Brings the sum under the basket button up to date.
    void checkPrice();

    Q_INVOKABLE void back() { dispatch("ROOT_HEADER", "BACK"); }
    Q_INVOKABLE void options() { dispatch("ROOT_HEADER", "OPTIONS"); }
    Q_INVOKABLE void basket() { dispatch("ROOT_HEADER", "BASKET"); }
    Q_INVOKABLE void bucket() { dispatch("ROOT_HEADER", "BUCKET"); }

Q_SIGNALS:
    void titleChanged();
    void sumChanged();

private:
    struct Buttons {
        bool back = false;
        bool options = false;
        bool basket = false;
        bool bucket = false; ///< Empties the basket.
        bool wideTitle = false; ///< The title may run on to the right edge: no button is ever shown there.
    };

    Buttons buttonsFor(const QString &title) const;

    const Theme &m_theme;
    const PlaceData &m_place;
    const BasketData &m_basket;
    QString m_title;
    Buttons m_buttons;
    QString m_sum;
};
