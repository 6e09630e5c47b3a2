#pragma once

#include <QQmlEngine>

/// One of the venue's info blocks, ready to be shown.
struct InfoBlock {
    Q_GADGET
    QML_VALUE_TYPE(infoBlock)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QStringList lines MEMBER lines)

public:
    QString title;
    QStringList lines;
};
