/*
 * Keeps two independent sets of clips in one static state: buff clips, which stay until a caller
 * removes them, and lighter players, which remove themselves when their timeline ends. Buff clips
 * move between a pool per class and the shown list, and every removal of one goes through takeAway
 * so that both stay in step. The container is held weakly, so once the screen is gone the create
 * calls show nothing. setComponent must come before the first clip can appear.
 */
#include "view/fight/FightBuffTool.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "GameLogic/ClassReset.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralGear.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Runtime.h"
#include "rt/display/LabelClip.h"
#include "tool/ResourceTool.h"
#include "tool/fight/LateLoad.h"
#include "view/fight/Fighter.h"
#include "xmlUtils/BuffXmlUtild.h"

namespace {

// A lighter player on screen, with the pool it returns to and the listener id needed to detach it
// at the end.
struct Zippo {
    std::shared_ptr<rt::ClipPlayer> player;
    std::string pool;
    rt::ListenerId ended = 0;
};

// A clip sits either in a pool or in the list of those in use, never in both; takers remove it
// from the pool before listing it.
struct State {
    std::weak_ptr<rt::DisplayObjectContainer> container;
    std::map<std::string, std::vector<std::shared_ptr<rt::MovieClip>>> buffs;
    std::vector<FightBuffTool::ShownBuff> shown;
    std::map<std::string, std::vector<std::shared_ptr<rt::ClipPlayer>>> zippos;
    std::vector<Zippo> playing;
};

State& state() {
    static State s;
    return s;
}

std::string buffClass(uint32_t id) { return "buff" + std::to_string(id); }

// The entry is moved out before the erase, since erasing invalidates the iterator and the clip and
// its buff id are still needed to find the pool. The caller's iterator is dead afterwards.
void takeAway(std::vector<FightBuffTool::ShownBuff>::iterator it) {
    FightBuffTool::ShownBuff s = std::move(*it);
    state().shown.erase(it);
    s.clip->gotoAndStop(1);
    if (auto* parent = s.clip->parent()) parent->removeChild(s.clip.get());
    state().buffs[buffClass(s.buff.id)].push_back(std::move(s.clip));
}

template <class Match>
void takeAwayFirst(Match match) {
    auto& shown = state().shown;
    auto it = std::find_if(shown.begin(), shown.end(), match);
    if (it != shown.end()) takeAway(it);
}

}  // namespace

void FightBuffTool::setComponent(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    state().container = container;
}

// The oldest idle clip is reused first, and the library is consulted only when the pool is empty.
// The BuffVO is copied into the shown list, so later changes to the caller's object don't affect
// the lookup on removal.
std::shared_ptr<rt::MovieClip> FightBuffTool::createBuffMC(const BuffVO& buff) {
    auto container = state().container.lock();
    if (!container) return nullptr;
    const std::string cls = buffClass(buff.id);
    auto& pool = state().buffs[cls];
    std::shared_ptr<rt::MovieClip> clip;
    if (!pool.empty()) {
        clip = std::move(pool.front());
        pool.erase(pool.begin());
    } else {
        auto library = rt::AssetQueue::get().findLoader(LIBRARY);
        if (!library || !library->completed()) return nullptr;
        clip = ResourceTool::getClass(LIBRARY, cls).createAs<rt::MovieClip>();
        if (!clip) return nullptr;
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    clip->play();  // a pooled clip waits on frame 1
    container->addChild(clip);
    state().shown.push_back({clip, buff});
    return clip;
}

// May be called after every anger change: below the maximum it removes the clip, at or above it
// the check of the shown list keeps a second clip from being stacked on the same fighter. With a
// maximum of 100, 99 removes and 100 shows.
void FightBuffTool::setAngryBuff(const Fighter& fighter) {
    const GeneralVOPtr& general = fighter.data();
    if (!general) return;
    if (fightOf(*general).currentAngry < fightOf(*general).maxAngry) {
        removeAngryBuff(coreOf(*general).index);
        return;
    }
    const auto& shown = state().shown;
    const bool showing = std::any_of(shown.begin(), shown.end(), [&](const ShownBuff& s) {
        return s.buff.id == ANGRY_BUFF_ID && s.buff.index == coreOf(*general).index;
    });
    if (showing) return;
    BuffVOPtr row = BuffXmlUtild::createBuffById(ANGRY_BUFF_ID);
    if (!row) return;
    // The table row is copied because the fighter's key is written into it; writing through the
    // pointer would change the row itself.
    BuffVO buff = *row;
    buff.index = coreOf(*general).index;
    auto clip = createBuffMC(buff);
    if (!clip) return;
    clip->setPosition(fighter.x() + buff.xPos, fighter.y() + buff.yPos);
    if (auto* container = clip->parent()) {
        // createBuffMC has put the clip on top. Moving it to the fighter's own index pushes the
        // fighter one up, so the clip ends directly beneath. A fighter that isn't in this
        // container leaves the clip on top.
        const int at = container->getChildIndex(&fighter);
        if (at >= 0) container->setChildIndex(clip.get(), at);  // the fighter moves up one
    }
    const int frame = int(std::floor(clip->totalFrames() * rt::Runtime::get().randomUnit()));
    // Frames count from 1, so a product that rounds down to 0 is raised: 20 frames times 0.5
    // starts on 10, times 0.03 on 1.
    clip->gotoAndPlay(std::max(1, frame));
}

void FightBuffTool::removeAngryBuff(const std::string& key) {
    takeAwayFirst([&](const ShownBuff& s) { return s.buff.id == ANGRY_BUFF_ID && s.buff.index == key; });
}

void FightBuffTool::removeBuffByVO(const BuffVO& buff) {
    takeAwayFirst([&](const ShownBuff& s) { return s.buff.id == buff.id && s.buff.index == buff.index; });
}

// Removes all clips of the fighter, the anger one included. takeAway erases from the list being
// walked, so the position is kept as an index and turned back into an iterator; the next entry has
// slid into that place and must not be skipped.
void FightBuffTool::removeBuffByFighter(const std::string& key) {
    auto& shown = state().shown;
    for (auto it = shown.begin(); it != shown.end();) {
        if (it->buff.index == key) {
            const auto at = it - shown.begin();
            takeAway(it);
            it = shown.begin() + at;
        } else {
            ++it;
        }
    }
}

void FightBuffTool::removeAllBuffMC() {
    while (!state().shown.empty()) takeAway(state().shown.begin());
}

// A request either starts the loading, finds it unfinished, or plays; the hit that starts it gets
// no effect. Several players of one lighter can run at once, as each request takes its own from
// the pool or makes one.
void FightBuffTool::createZippoMC(const Fighter& fighter) {
    const GeneralVOPtr& general = fighter.data();
    auto container = state().container.lock();
    if (!general || !container) return;
    const std::string name = "zippoeffect" + std::to_string(gearOf(*general).zippoID);
    bool made = false;
    auto loader = LateLoad::ensure(rt::AssetKind::Skin, name,
                                   "fight/zippo/" + std::to_string(gearOf(*general).zippoID) + ".xml", &made);
    if (made || !loader || !loader->completed()) return;
    auto& pool = state().zippos[name];
    std::shared_ptr<rt::ClipPlayer> player;
    if (!pool.empty()) {
        player = std::move(pool.front());
        pool.erase(pool.begin());
    } else {
        auto clip = ResourceTool::getClass(name, name).createAs<rt::MovieClip>();
        if (!clip) return;
        player = rt::make<rt::ClipPlayer>(clip);
        player->setMouseEnabled(false);
        player->setMouseChildren(false);
    }
    player->setFrameRate(rt::Runtime::get().frameRate());
    player->setPosition(fighter.x(), fighter.y());
    // Set on every use, since a pooled player may last have served a fighter on the other side.
    player->setScaleX(placeOf(*general).dir == "R" ? -1 : 1);
    container->addChild(player);
    rt::ClipPlayer* raw = player.get();
    // The listener captures a raw pointer: a shared one would make the player own itself through
    // its own listener and never be freed. The playing list holds the owning reference meanwhile.
    const rt::ListenerId ended = player->addEventListener(rt::LabelEvent::LABEL_END, [raw](rt::Event&) {
        auto& playing = state().playing;
        auto it = std::find_if(playing.begin(), playing.end(), [raw](const Zippo& z) { return z.player.get() == raw; });
        if (it == playing.end()) return;
        // Moving the entry out keeps the player alive while it leaves the list and the container.
        // The listener is detached because each showing adds a new one; otherwise a reused player
        // would collect them.
        Zippo done = std::move(*it);
        playing.erase(it);
        done.player->removeEventListener(done.ended);
        done.player->setPaused(true);
        done.player->gotoAndStop(1);
        if (auto* parent = done.player->parent()) parent->removeChild(raw);
        state().zippos[done.pool].push_back(std::move(done.player));
    });
    // Listed before it starts, so that the end handler can find it.
    state().playing.push_back({player, name, ended});
    player->setPaused(false);
    player->play("", 1);
}

void FightBuffTool::loadZippoMC(int32_t zippoId) {
    const std::string id = std::to_string(zippoId);
    LateLoad::ensure(rt::AssetKind::Skin, "zippoeffect" + id, "fight/zippo/" + id + ".xml");
}

const std::vector<FightBuffTool::ShownBuff>& FightBuffTool::shown() { return state().shown; }

// Looks with find, so asking about an unknown class doesn't create an empty pool.
size_t FightBuffTool::pooled(const std::string& className) {
    if (auto it = state().buffs.find(className); it != state().buffs.end()) return it->second.size();
    if (auto it = state().zippos.find(className); it != state().zippos.end()) return it->second.size();
    return 0;
}

size_t FightBuffTool::zipposPlaying() { return state().playing.size(); }

void FightBuffTool::reset() {
    removeAllBuffMC();
    state() = State{};
}

GAME_CLASS_RESET(FightBuffTool, Game) { FightBuffTool::reset(); }
