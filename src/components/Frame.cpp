#include "components/Frame.h"

Frame::Frame(const QString &name, MainEventDispatcher &dispatcher)
    : m_dispatcher(dispatcher)
{
    setObjectName(name);
}

QString Frame::view() const
{
    return name().remove("Root") + "View.qml";
}

void Frame::setVisible(bool visible)
{
    const bool changed = std::exchange(m_visible, visible) != visible;
    // The hook comes first, so that a view never appears with the state of its last showing.
    if (visible) {
        frameShow();
    } else {
        frameHide();
    }
    if (changed) {
        Q_EMIT visibleChanged();
    }
}

void Frame::addChildFrame(Frame &child)
{
    child.m_parentFrame = this;
    m_childrenFrames.append(&child);
}

void Frame::setInterfaceMask(qint32 mask)
{
    m_interfaceMask = mask;
    updateInterfaceByMask(mask);
}
