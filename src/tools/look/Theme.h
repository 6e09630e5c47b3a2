#pragma once

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QObject>

/// The appearance: the built-in theme with the venue's own merged into it.
class Theme : public QObject
{
    Q_OBJECT

public:
    /// The theme that the server announces.
    struct Info {
        int ThemeVersion = 0;
        QString ThemeUrl;
    };

    Theme();

    QJsonObject data() const;
    /// Merges a theme into the held one: colours key by key, everything else whole.
    void setData(const QJsonObject &theme);

    /// Null for a missing step and for "", 0 and false.
    QJsonValue getValueByPath(const QString &path) const;

    /// The colour at a path below "colors", as "RootBasket.item.font". A key that its style lacks is black;
    /// a style that is missing altogether keeps its built-in colours.
    QColor color(const QString &path) const;
    bool hasColor(const QString &path) const;
    /// In design units; a size that the theme lacks keeps its built-in value, and so does an opacity.
    double fontSize(const QString &name) const;
    double alpha(const QString &name) const;
    /// The file name of a theme picture.
    QString images(const QString &key) const;
    QJsonObject translates() const;
    QString name() const;
    int version() const;

    Info info;

Q_SIGNALS:
    void changed();

private:
    void buildTables();

    const QJsonObject m_builtIn;
    QJsonObject m_data;
    // Flat tables, since every binding of every screen asks for these.
    QHash<QString, QColor> m_colors;
    QHash<QString, QColor> m_colorsOfMissingStyles;
    QHash<QString, double> m_fontSizes;
    QHash<QString, double> m_alphas;
};
