/*
 * Swaps a skin clip for a player that wraps it.
 */
#include "tool/ClipPlayerTool.h"

#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"

std::shared_ptr<rt::ClipPlayer> ClipPlayerTool::inPlace(const std::shared_ptr<rt::MovieClip>& clip,
                                                        const std::string& name, double fps) {
    if (!clip) return nullptr;
    auto* parent = clip->parent();
    // The depth is read first, because the player takes the clip out of this parent.
    const int at = parent ? parent->getChildIndex(clip.get()) : -1;
    auto p = rt::make<rt::ClipPlayer>(clip);
    p->setName(name);
    // The position must be copied before the clip is moved to (0, 0).
    p->setPosition(clip->x(), clip->y());
    clip->setPosition(0, 0);
    if (parent && at >= 0) parent->addChildAt(p, at);
    p->setFrameRate(fps);
    return p;
}
