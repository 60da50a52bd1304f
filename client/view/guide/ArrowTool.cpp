/*
 * Moves arrows between two places: the attached list, where an entry joins a weak target to its
 * arrow and tap listener, and the pool of spares. register_ goes through unregister first, and
 * that purges dead targets, so their arrows are back in the pool before it looks for a spare. Each
 * public call works on the one registry shared by the whole program.
 */
#include "view/guide/ArrowTool.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Trace.h"
#include "view/GameRoot.h"

namespace {

struct Attached {
    std::weak_ptr<rt::DisplayObject> target;
    std::shared_ptr<GuideArrowComponent> arrow;
    std::unique_ptr<rt::ListenerScope> tap;
};

struct Registry {
    std::vector<Attached> attached;
    std::deque<std::shared_ptr<GuideArrowComponent>> pool;
};

// Built at the first call, so it does not depend on the order in which other static objects are
// set up.
Registry& registry() {
    static Registry r;
    return r;
}

// Does not touch the attached list: the caller drops the entry itself, after the pool holds its
// own reference to the arrow.
void putAway(const std::shared_ptr<GuideArrowComponent>& arrow) {
    arrow->setVisible(false);
    if (auto* parent = arrow->parent()) parent->removeChild(arrow);
    registry().pool.push_back(arrow);
}

// Gives back the arrows of targets that have died.
void purge() {
    auto& list = registry().attached;
    for (auto it = list.begin(); it != list.end();) {
        if (it->target.expired()) {
            putAway(it->arrow);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

// Null when the root is missing, is no GameRoot or has no guide container yet.
rt::DisplayObjectContainer* guideLayer() {
    auto* root = dynamic_cast<GameRoot*>(GameConst::root);
    return root && root->guideContainer ? root->guideContainer.get() : nullptr;
}

}  // namespace

void ArrowTool::register_(const std::shared_ptr<rt::DisplayObject>& target, const std::string& text,
                          const std::string& direction, const std::string& container) {
    if (!target) return;
    unregister(target.get());
    rt::DisplayObjectContainer* holder = container == PARENT ? target->parent() : guideLayer();
    // The former arrow has already been given back here, so a target without a holder ends up with
    // no arrow at all.
    if (!holder) {
        rt::trace("ArrowTool: no", container == PARENT ? "parent" : "guide layer", "to put the arrow of",
                  target->name(), "in");
        return;
    }
    auto& pool = registry().pool;
    std::shared_ptr<GuideArrowComponent> arrow;
    if (!pool.empty()) {
        arrow = pool.front();
        pool.pop_front();
    } else {
        arrow = GuideArrowComponent::create();
        if (!arrow) return;
    }
    arrow->setDesc(text);
    // The bounds are taken in the holder's coordinates because the arrow becomes a child of that
    // holder.
    arrow->placeBeside(target->getBounds(holder), direction);
    holder->addChild(arrow);
    arrow->setVisible(true);

    Attached entry{target, arrow, std::make_unique<rt::ListenerScope>()};
    // The listener keeps only the address, which unregister compares and never dereferences. A
    // shared pointer held by the target's own listener could keep the target alive and its entry
    // from expiring.
    const rt::DisplayObject* key = target.get();
    entry.tap->listen(*target, rt::MouseEvent::CLICK, [key](rt::Event&) { ArrowTool::unregister(key); });
    registry().attached.push_back(std::move(entry));
}

void ArrowTool::unregister(const rt::DisplayObject* target) {
    purge();
    if (!target) return;
    auto& list = registry().attached;
    auto it =
        std::find_if(list.begin(), list.end(), [target](const Attached& a) { return a.target.lock().get() == target; });
    if (it == list.end()) return;
    // The entry leaves the list before its listener and arrow are taken down, so the list no
    // longer holds it while that work runs.
    Attached entry = std::move(*it);
    list.erase(it);
    entry.tap->clear();
    putAway(entry.arrow);
}

std::shared_ptr<GuideArrowComponent> ArrowTool::arrowOf(const rt::DisplayObject* target) {
    // Nothing is purged here, and an expired entry locks to null, so without the test of target a
    // null argument would match a dead target's arrow.
    for (const auto& a : registry().attached)
        if (target && a.target.lock().get() == target) return a.arrow;
    return nullptr;
}

size_t ArrowTool::registered() {
    purge();
    return registry().attached.size();
}

// Counts without purging: arrows of dead targets are included only after register_, unregister or
// registered has run.
size_t ArrowTool::pooled() { return registry().pool.size(); }

// Arrows are dropped here, not pooled, so the next register_ has to create a new one.
void ArrowTool::reset() {
    auto& r = registry();
    for (auto& a : r.attached) {
        a.tap->clear();
        a.arrow->setVisible(false);
        if (auto* parent = a.arrow->parent()) parent->removeChild(a.arrow);
    }
    r.attached.clear();
    r.pool.clear();
}

GAME_CLASS_RESET(ArrowTool, Game) { ArrowTool::reset(); }
