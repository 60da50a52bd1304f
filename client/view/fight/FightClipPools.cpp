/*
 * Hands out clips by class name and takes them back either when the caller clears them or when the
 * clip itself announces its end. Both ways meet in giveBack, which keeps a clip from being pooled
 * twice. The object must be owned by a shared_ptr, because the end listeners reach it through a
 * weak reference that would otherwise be empty.
 */
#include "view/fight/FightClipPools.h"

#include <algorithm>

#include "rt/assets/AssetQueue.h"
#include "tool/ResourceTool.h"

// A pooled clip is returned as it was left and already carries its end listener, so the setup
// below happens once in a clip's life. The bomb flag fixes at creation which clear method that
// listener calls.
std::shared_ptr<rt::MovieClip> FightClipPools::take(const char* library, const std::string& className, bool bomb) {
    auto& pool = pools_[className];
    if (!pool.empty()) {
        auto clip = std::move(pool.front());
        pool.erase(pool.begin());
        return clip;
    }
    auto loader = rt::AssetQueue::get().findLoader(library);
    if (!loader || !loader->completed()) return nullptr;
    auto clip = ResourceTool::getClass(library, className).createAs<rt::MovieClip>();
    if (!clip) return nullptr;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clip->gotoAndStop(1);  // it waits until its user plays it
    // The clip goes back by itself at its end; without its pool it only
    // leaves the screen.
    std::weak_ptr<FightClipPools> weak = weak_from_this();
    rt::MovieClip* raw = clip.get();
    clip->addEventListener(STOP, [weak, raw, className, bomb](rt::Event&) {
        auto self = weak.lock();
        if (!self) {
            raw->stop();
            if (auto* parent = raw->parent()) parent->removeChild(raw);
            return;
        }
        // Holds the clip during the clearing: taking it off the container may drop the last other
        // reference before it reaches the pool.
        auto held = std::static_pointer_cast<rt::MovieClip>(raw->shared_from_this());
        if (bomb) self->clearBombMC(className, held);
        else self->clearSkillMC(className, held);
    });
    return clip;
}

// Without a container the clip is still returned, just not displayed.
std::shared_ptr<rt::MovieClip> FightClipPools::getSkillMC(const std::string& className, bool show) {
    auto clip = take(SKILL_LIBRARY, className, false);
    if (!clip) return nullptr;
    if (show) {
        if (auto container = container_.lock()) container->addChild(clip);
    }
    return clip;
}

// Stops without rewinding, so a reused effect clip stands on the frame where it stopped and its
// user has to choose the starting frame.
void FightClipPools::clearSkillMC(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    clip->stop();
    if (auto* parent = clip->parent()) parent->removeChild(clip.get());
    giveBack(className, clip);
}

void FightClipPools::giveBack(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip) {
    auto& pool = pools_[className];
    // A caller may clear a clip that also announces its end. A second entry would later give the
    // same clip to two users at once.
    if (std::find(pool.begin(), pool.end(), clip) == pool.end()) pool.push_back(clip);
}

// A reused grenade is still a hidden child of the container; adding it again brings it to the top
// before it is made visible.
std::shared_ptr<rt::MovieClip> FightClipPools::getBombMC(const std::string& className) {
    auto clip = take(BOMB_LIBRARY, className, true);
    if (!clip) return nullptr;
    if (auto container = container_.lock()) container->addChild(clip);
    clip->setVisible(true);
    clip->gotoAndStop(1);
    return clip;
}

void FightClipPools::clearBombMC(const std::string& className, const std::shared_ptr<rt::MovieClip>& clip) {
    if (!clip) return;
    clip->gotoAndStop(1);
    clip->setVisible(false);
    giveBack(className, clip);
}

size_t FightClipPools::pooled(const std::string& className) const {
    auto it = pools_.find(className);
    return it == pools_.end() ? 0 : it->second.size();
}
