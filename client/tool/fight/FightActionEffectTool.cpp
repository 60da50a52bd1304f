/*
 * Lends out effect clips from one queue per sheet id and takes them back at the end of that queue.
 * A request that finds its queue empty starts filling a new clip and returns null; the clip's
 * COMPLETE event moves it from the preparing set to the queue, where a later request finds it.
 */
#include "tool/fight/FightActionEffectTool.h"

#include <deque>
#include <map>
#include <set>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "tool/bitmap/BitmapClipCacher.h"

namespace {

struct Pools {
    std::map<std::string, std::deque<std::shared_ptr<rt::BitmapClip>>> idle;
    std::set<std::shared_ptr<rt::BitmapClip>> preparing;
    uint64_t generation = 0;  // ends the fills of a reset
};

Pools& pools() {
    static Pools p;
    return p;
}

}  // namespace

std::shared_ptr<rt::BitmapClip> FightActionEffectTool::getEffectMC(const std::string& sheetId) {
    Pools& p = pools();
    auto& pool = p.idle[sheetId];
    if (!pool.empty()) {
        auto clip = std::move(pool.front());
        pool.pop_front();
        return clip;
    }
    auto clip = rt::make<rt::BitmapClip>();
    // The set keeps the clip alive while it fills, as the listener holds only a weak pointer; a
    // strong one would make the clip own itself. Inserting and listening come before the
    // conversion, so a completion during that call is handled too.
    p.preparing.insert(clip);
    const uint64_t generation = p.generation;
    std::weak_ptr<rt::BitmapClip> weak = clip;
    clip->addEventListener(rt::Event::COMPLETE, [weak, sheetId, generation](rt::Event&) {
        Pools& p = pools();
        auto c = weak.lock();
        // A fill begun in generation 0 that ends after reset() has made it 1 is dropped, so clips
        // from before the reset do not enter the new pools.
        if (!c || generation != p.generation) return;
        p.preparing.erase(c);
        if (c->totalFrames() > 0) p.idle[sheetId].push_back(c);
    });
    BitmapClipCacher::instance().convertBitmapToRole(GameConst::SWF_URL + SHEET_FOLDER + sheetId, clip);
    return nullptr;
}

void FightActionEffectTool::removerEffectMC(const std::string& sheetId, const std::shared_ptr<rt::BitmapClip>& clip) {
    if (!clip) return;
    clip->setPaused(true);
    clip->gotoAndStop(1);
    pools().idle[sheetId].push_back(clip);
}

size_t FightActionEffectTool::pooled(const std::string& sheetId) {
    auto it = pools().idle.find(sheetId);
    return it == pools().idle.end() ? 0 : it->second.size();
}

size_t FightActionEffectTool::preparing() { return pools().preparing.size(); }

void FightActionEffectTool::reset() {
    Pools& p = pools();
    p.idle.clear();
    p.preparing.clear();
    ++p.generation;
}

GAME_CLASS_RESET(FightActionEffectTool, Game) { FightActionEffectTool::reset(); }
