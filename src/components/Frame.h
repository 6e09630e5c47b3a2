#pragma once

#include "tools/MainEventDispatcher.h"

#include <QQmlEngine>

/// The state and rules of one screen; it lives for the whole run.
/// The frame named "RootBasket" is drawn by BasketView.qml, which is loaded at its first showing.
class Frame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString view READ view CONSTANT)

public:
    static constexpr qint32 FULL_MASK = -1;

    Frame(const QString &name, MainEventDispatcher &dispatcher);

    QString name() const { return objectName(); }
    QString view() const;

    bool isVisible() const { return m_visible; }
    /// Runs `frameShow` or `frameHide` every time, also when nothing changes.
    void setVisible(bool visible);

    /// Frames under one parent are siblings: showing one through VisualManager hides the others.
    Frame *parentFrame() const { return m_parentFrame; }
    const QList<Frame *> &childrenFrames() const { return m_childrenFrames; }
    void addChildFrame(Frame &child);

    /// Bits by which a screen may switch parts of its interface.
    qint32 interfaceMask() const { return m_interfaceMask; }
    void setInterfaceMask(qint32 mask);
    void setBit(qint32 bits) { setInterfaceMask(m_interfaceMask | bits); }
    void unsetBit(qint32 bits) { setInterfaceMask(m_interfaceMask & (FULL_MASK ^ bits)); }

Q_SIGNALS:
    void visibleChanged();

protected:
    virtual void frameShow() { }
    virtual void frameHide() { }
    virtual void updateInterfaceByMask(qint32) { }

    template<typename... Value>
    void dispatch(const QString &mType, const QString &operation, const Value &...value)
    {
        m_dispatcher.dispatch(mType, operation, value...);
    }

private:
    MainEventDispatcher &m_dispatcher;
    bool m_visible = false;
    Frame *m_parentFrame = nullptr;
    QList<Frame *> m_childrenFrames;
    qint32 m_interfaceMask = 0;
};
