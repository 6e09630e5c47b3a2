/*
 * Shows and hides frames one by one, in lists, or along the path from the topmost ancestor down to
 * one frame.
 */
#include "components/VisualManager.h"

#include "components/Frame.h"

void VisualManager::showElement(Frame &frame)
{
    frame.setVisible(true);
}

void VisualManager::hideElement(Frame &frame)
{
    frame.setVisible(false);
}

void VisualManager::showInterfaceList(const QList<Frame *> &frames)
{
    for (Frame *frame : frames) {
        showElement(*frame);
    }
}

void VisualManager::hideInterfaceList(const QList<Frame *> &frames)
{
    for (Frame *frame : frames) {
        hideElement(*frame);
    }
}

void VisualManager::hideAllFramesForFrame(Frame &frame, bool showCurrentFrame)
{
    if (Frame *parent = frame.parentFrame()) {
        // The recursion works from the topmost ancestor down. Hiding precedes showing at each
        // level, because the frame may be among its parent's children.
        hideAllFramesForFrame(*parent);
        hideInterfaceList(parent->childrenFrames());
    }
    if (showCurrentFrame) {
        showElement(frame);
    }
}
