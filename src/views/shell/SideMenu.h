#pragma once

#include "components/Frame.h"
#include "components/RecordModel.h"
#include "items/shell/SideEntry.h"

#include <QPropertyAnimation>
#include <QSet>

class PlaceData;
class User;

/// The drawer below the header bar. It counts as visible until it has slid out.
class SideMenu : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *entries READ entries CONSTANT)
    Q_PROPERTY(RecordModel *subEntries READ subEntries CONSTANT)
    Q_PROPERTY(bool signedIn READ isSignedIn NOTIFY personChanged)
    /// Empty when the guest has given none.
    Q_PROPERTY(QString personName READ personName NOTIFY personChanged)
    Q_PROPERTY(QString personPhone READ personPhone NOTIFY personChanged)
    /// How far the menu and its sub-menu have slid in, from 0 to 1.
    Q_PROPERTY(double position MEMBER m_position NOTIFY slid)
    Q_PROPERTY(double subPosition MEMBER m_subPosition NOTIFY slid)
    Q_PROPERTY(bool sliding READ isSliding NOTIFY slidingChanged)

public:
    SideMenu(MainEventDispatcher &dispatcher, const PlaceData &place, const User &user);

    RecordModel *entries() { return &m_entries; }
    RecordModel *subEntries() { return &m_subEntries; }
    bool isSignedIn() const;
    QString personName() const;
    QString personPhone() const;
    bool isSliding() const { return m_slide.state() == QAbstractAnimation::Running; }

    void show();
    Q_INVOKABLE void hide();
    /// Reads the guest's state and the venue's settings again.
    void recheck();
    void enableButton(const QString &code, bool on);

    Q_INVOKABLE void choose(const QString &code);
    Q_INVOKABLE void closeSubMenu();

Q_SIGNALS:
    void personChanged();
    void slid();
    void slidingChanged();

private:
    QList<SideEntry> createLayout() const;
    QList<SideEntry> createSubLayout() const;
    void slide(const char *property, double from, double to);
    bool isSlidingOut() const;
    void onSlideFinished();

    const PlaceData &m_place;
    const User &m_user;
    QSet<QString> m_disabled;
    QString m_subMenu; ///< The code of the entry whose sub-menu is up.
    QList<SideEntry> m_layout;
    QList<SideEntry> m_subLayout;
    RecordModel m_entries;
    RecordModel m_subEntries;
    double m_position = 0;
    double m_subPosition = 0;
    QPropertyAnimation m_slide;
};
