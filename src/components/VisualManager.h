#pragma once

#include <QList>

class Frame;

namespace VisualManager {

void showElement(Frame &frame);
void hideElement(Frame &frame);
void showInterfaceList(const QList<Frame *> &frames);
void hideInterfaceList(const QList<Frame *> &frames);
/// Shows the frame and its ancestors and hides their siblings.
void hideAllFramesForFrame(Frame &frame, bool showCurrentFrame = true);

} // namespace VisualManager
