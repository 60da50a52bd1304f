/*
 * Plays attack effects and mount defence effects once over the fighters and recycles their clips.
 * All methods share one static State holding the container, the speed factor, the idle clips by
 * key, the clips being filled and those on show. An effect takes an idle clip, goes through
 * showOnce onto the container, and returns to its pool through giveBack when its timeline ends or
 * removeAllEffectMC is called. A sheet with no idle clip, or a defence skin not yet loaded, shows
 * nothing this time and is prepared for later calls. setComponent must come before an effect can
 * appear.
 */
#include "view/fight/FightActionEffectTool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "tool/ResourceTool.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "tool/fight/LateLoad.h"
#include "view/fight/Fighter.h"

namespace {

// Scales the offsets of an effect to the screen: an x of 100 becomes 74. The clips themselves are
// not scaled by it.
constexpr double DESIGN_SCALE = 0.74;

struct Shown {
    std::shared_ptr<rt::LabelClip> clip;
    std::string pool;  // sheet id, or the defence class
    bool defense = false;
    rt::ListenerId ended = 0;
};

struct State {
    // Held weakly, so this static state does not keep the container alive; once it is gone,
    // effects are skipped.
    std::weak_ptr<rt::DisplayObjectContainer> container;
    double timePre = 1;
    std::map<std::string, std::vector<std::shared_ptr<rt::BitmapClip>>> sheets;
    std::map<std::string, std::vector<std::shared_ptr<rt::ClipPlayer>>> defenses;
    std::vector<std::shared_ptr<rt::BitmapClip>> preparing;
    std::vector<Shown> shown;
};

State& state() {
    static State s;
    return s;
}

// -1 for a general on side "R", which mirrors both the clip and its x offset; 1 for others and for
// a null general.
double sideSign(const GeneralVOPtr& general) { return general && placeOf(*general).dir == "R" ? -1 : 1; }

void giveBack(const Shown& s) {
    // Must go before the clip is pooled, or a reused clip would carry one more end listener after
    // each showing.
    if (s.ended) s.clip->removeEventListener(s.ended);
    if (auto* parent = s.clip->parent()) parent->removeChild(s.clip.get());
    // The flag tells which type the clip was made as; the static casts rely on it, so showOnce
    // must be given the right one.
    if (s.defense) {
        auto player = std::static_pointer_cast<rt::ClipPlayer>(s.clip);
        player->setPaused(true);
        state().defenses[s.pool].push_back(std::move(player));
    } else {
        FightActionEffectTool::removerEffectMC(s.pool, std::static_pointer_cast<rt::BitmapClip>(s.clip));
    }
}

// Puts the clip on top of the container, in the shown list, until its
// timeline has played once.
void showOnce(const std::shared_ptr<rt::LabelClip>& clip, const std::string& pool, bool defense,
              const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    container->addChild(clip);
    Shown s{clip, pool, defense, 0};
    rt::LabelClip* raw = clip.get();
    s.ended = clip->addEventListener(rt::LabelEvent::LABEL_END, [raw](rt::Event&) {
        auto& shown = state().shown;
        auto it = std::find_if(shown.begin(), shown.end(), [raw](const Shown& e) { return e.clip.get() == raw; });
        if (it == shown.end()) return;
        // Copied before the erase, which destroys the list's own record; the copy also keeps the
        // clip alive until giveBack is through.
        const Shown done = *it;
        shown.erase(it);
        giveBack(done);
    });
    // Listed before it plays, so the end handler finds the record. Pooled clips were paused on
    // their return and need setPaused(false) to run again.
    state().shown.push_back(std::move(s));
    clip->setPaused(false);
    clip->play("", 1);
}

}  // namespace

void FightActionEffectTool::setComponent(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
    state().container = container;
}

double FightActionEffectTool::time_pre() { return state().timePre; }

// A zero or negative factor falls back to 1, so frame rates stay above zero. A change applies to
// effects started afterwards.
void FightActionEffectTool::setTime_pre(double factor) { state().timePre = factor > 0 ? factor : 1; }

// Serves the longest idle clip, else returns null and starts filling a new one. Each miss starts
// its own: two calls before the first is filled leave two clips in the pool later. A caller that
// gets a clip hands it back with removerEffectMC.
std::shared_ptr<rt::BitmapClip> FightActionEffectTool::getEffectMC(const std::string& sheetId) {
    auto& pool = state().sheets[sheetId];
    if (!pool.empty()) {
        auto clip = std::move(pool.front());
        pool.erase(pool.begin());
        return clip;
    }
    // Prepared now, served later: the clip joins the pool once filled.
    auto clip = rt::make<rt::BitmapClip>();
    clip->setMouseEnabled(false);
    // This list owns the clip while it is being filled; the listener keeps only a raw pointer, so
    // that the clip does not own itself.
    state().preparing.push_back(clip);
    rt::BitmapClip* raw = clip.get();
    // The listener's id is known only once addEventListener has returned, so the handler reads it
    // through this shared slot.
    auto done = std::make_shared<rt::ListenerId>(0);
    *done = clip->addEventListener(rt::Event::COMPLETE, [raw, sheetId, done](rt::Event&) {
        auto& preparing = state().preparing;
        auto it = std::find_if(preparing.begin(), preparing.end(), [raw](const auto& c) { return c.get() == raw; });
        // After a reset the clip is no longer listed, and a late completion must not put it into
        // the new pools.
        if (it == preparing.end()) return;
        auto ready = std::move(*it);
        preparing.erase(it);
        ready->removeEventListener(*done);
        ready->stop();
        state().sheets[sheetId].push_back(std::move(ready));
    });
    BitmapClipCacher::instance().convertBitmapToRole(GameConst::SWF_URL + SHEET_FOLDER + sheetId, clip);
    return nullptr;
}

void FightActionEffectTool::removerEffectMC(const std::string& sheetId, const std::shared_ptr<rt::BitmapClip>& clip) {
    if (!clip) return;
    clip->setPaused(true);
    clip->gotoAndStop(1);
    state().sheets[sheetId].push_back(clip);
}

std::shared_ptr<rt::BitmapClip> FightActionEffectTool::createEffectMC(const FightAttackEffectVO& effect) {
    auto container = state().container.lock();
    auto fighter = effect.target.lock();
    if (!container || !fighter) return nullptr;
    auto clip = getEffectMC(effect.id);
    if (!clip) return nullptr;
    if (clip->totalFrames() < 1) {  // the sheet does not exist
        // The empty clip goes back to the pool, so later calls for this id end here instead of
        // preparing the sheet again.
        state().sheets[effect.id].push_back(std::move(clip));
        return nullptr;
    }
    const double s = sideSign(fighter->data());
    clip->setFrameRate(FRAME_RATE * state().timePre);
    // With the fighter at x 500 and an effect x of 100, the clip stands at 574, or at 426 on side
    // "R".
    clip->setPosition(fighter->x() + s * effect.x * DESIGN_SCALE, fighter->y() + effect.y * DESIGN_SCALE);
    clip->setScaleX(s);
    showOnce(clip, effect.id, false, container);
    return clip;
}

void FightActionEffectTool::removeAllEffectMC() {
    // The list is moved out first, so the loop does not run over the shared list while clips are
    // being taken off.
    auto shown = std::move(state().shown);
    state().shown.clear();
    for (const Shown& s : shown) giveBack(s);
}

// Several levels share a file: 2 and 3 use file 2, 5 and 6 use file 4, and 7 uses file 5.
int32_t FightActionEffectTool::defenseFileNumber(int32_t level) {
    if (level <= 2) return level;
    if (level <= 5) return level - 1;
    return level - 2;
}

void FightActionEffectTool::createDefenseMC(int32_t mountDefenseLv, const Fighter& fighter) {
    const std::string n = std::to_string(defenseFileNumber(mountDefenseLv));
    bool made = false;
    auto loader = LateLoad::ensure(rt::AssetKind::Skin, "mountDefenseEffect" + n, "fight/defense/" + n + ".xml", &made);
    auto container = state().container.lock();
    // A call that finds the skin not ready only gets the load going; its effect is dropped, not
    // queued.
    if (made || !loader || !loader->completed() || !container) return;
    const std::string cls = "skin_defense" + n;
    auto& pool = state().defenses[cls];
    std::shared_ptr<rt::ClipPlayer> player;
    if (!pool.empty()) {
        player = std::move(pool.front());
        pool.erase(pool.begin());
    } else {
        auto clip = ResourceTool::getClass("mountDefenseEffect" + n, cls).createAs<rt::MovieClip>();
        if (!clip) return;
        player = rt::make<rt::ClipPlayer>(clip);
        player->setMouseEnabled(false);
        player->setMouseChildren(false);
    }
    const double s = sideSign(fighter.data());
    player->setFrameRate(DEFENSE_FRAME_RATE * state().timePre);
    player->setPosition(fighter.x(), fighter.y());
    player->setScaleX(s);
    showOnce(player, cls, true, container);
}

void FightActionEffectTool::loadWeaponEffectAtBackground(const std::string& sheetId) {
    LateLoad::ensure(rt::AssetKind::Image, "fightActionEffect" + sheetId, SHEET_FOLDER + sheetId + ".p");
}

void FightActionEffectTool::loadDefenseEffectAtBackground(int32_t mountDefenseLv) {
    // Uses the same key and path as createDefenseMC, so a skin loaded here ahead of time is the
    // one found there.
    const std::string n = std::to_string(defenseFileNumber(mountDefenseLv));
    LateLoad::ensure(rt::AssetKind::Skin, "mountDefenseEffect" + n, "fight/defense/" + n + ".xml");
}

size_t FightActionEffectTool::pooled(const std::string& key) {
    // Looks keys up with find, since operator[] would add an empty pool for each unknown key.
    if (auto it = state().sheets.find(key); it != state().sheets.end()) return it->second.size();
    if (auto it = state().defenses.find(key); it != state().defenses.end()) return it->second.size();
    return 0;
}

size_t FightActionEffectTool::preparing() { return state().preparing.size(); }

size_t FightActionEffectTool::shownCount() { return state().shown.size(); }

void FightActionEffectTool::reset() {
    // Clips on show must leave their parent first; dropping the state alone would leave them on
    // the container.
    removeAllEffectMC();
    state() = State{};
}

GAME_CLASS_RESET(FightActionEffectTool, Game) { FightActionEffectTool::reset(); }
