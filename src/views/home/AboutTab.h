#pragma once

#include "items/home/DutyTime.h"
#include "items/home/InfoBlock.h"

#include <QUrl>

class MainEventDispatcher;
class PlaceData;

/// What the about page tells of the venue.
class AboutTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs belong to the home page")
    Q_PROPERTY(DutyTime *dutyTime READ dutyTime CONSTANT)
    Q_PROPERTY(RecordModel *infoBlocks READ infoBlocks CONSTANT)
    Q_PROPERTY(QUrl logo READ logo NOTIFY shown)
    Q_PROPERTY(QString description READ description NOTIFY shown)
    Q_PROPERTY(QStringList contacts READ contacts NOTIFY shown)

public:
    AboutTab(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, const Clock &clock);

    DutyTime *dutyTime() { return &m_dutyTime; }
    const DutyTime *dutyTime() const { return &m_dutyTime; }
    RecordModel *infoBlocks() { return &m_infoBlocks; }
    QUrl logo() const;
    QString description() const;
    /// The ways in which the venue can be reached, each as the operation that `contact` takes.
    QStringList contacts() const;

    void show();
    /// Gives the opening hours the venue's table.
    void addDutyTime();

    Q_INVOKABLE void contact(const QString &operation);

Q_SIGNALS:
    void shown();

private:
    InfoBlock infoBlockAt(int row) const;

    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    const Translates &m_translates;
    DutyTime m_dutyTime;
    RecordModel m_infoBlocks;
};
