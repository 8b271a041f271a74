/*
 * Chooses the node when the action runs, then swaps its picture through FrameDisplay.
 */
#include "engine/actions/DisplayFrame.h"

#include "engine/Log.h"
#include "engine/actions/FrameDisplay.h"

namespace engine {

ActionPtr DisplayFrame::clone() const {
    auto copy = create(_picture, _node);
    copy->_named = _named;  // a copy made after the node went still names it
    return copy;
}

void DisplayFrame::execute() {
    // The lock keeps a named node alive until displayFrame returns.
    NodePtr named = _node.lock();
    if (_named && !named) return;
    // A named node that is gone never falls back to the target.
    Node* node = _named ? named.get() : _target;
    if (!node) return;
    if (auto* display = dynamic_cast<FrameDisplay*>(node)) {
        display->displayFrame(_picture);
        return;
    }
    Log::warning("picture swap to \"" + _picture + "\" on " + node->describePath() + ", which cannot show pictures");
}

}  // namespace engine
