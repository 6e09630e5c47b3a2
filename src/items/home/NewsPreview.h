#pragma once

#include <QQmlEngine>

/// A news item as the strip and the cards show it.
struct NewsPreview {
    Q_GADGET
    QML_VALUE_TYPE(newsPreview)
    Q_PROPERTY(QString newsId MEMBER newsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)

public:
    QString newsId;
    QString title;
    QString picture;
};
