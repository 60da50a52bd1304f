#pragma once
// The frame-bound action effects of fighters and the mount defence effect,
// drawn into the container the fight screen hands over; clips are pooled
// for the whole run and never destroyed.
//
// Action effects are sprite sheets "fight/action/" + sheet id under the
// sheet root. The pool of a sheet starts empty: a request of an empty pool
// shows nothing and has the sheet cache prepare one more clip, which joins
// the pool once it is filled (an empty clip for a missing sheet, which
// later requests skip). A shown effect plays its frames once at 12 x
// time_pre frames a second at the fighter's position plus the record's
// offset x 0.74, mirrored (x offset and scale) on side "R", then goes back
// to its pool. The scene actors take sheet clips from the same pools for
// their equipment effects.
//
// The defence effect of a mounted fighter that is hit is the class
// "skin_defense" + n of the library "fight/defense/" + n (loader
// "mountDefenseEffect" + n), n the defence file number of the mount
// defence level: its first use starts the library loading and shows
// nothing; once loaded it plays its timeline once at 6 x time_pre frames a
// second on the fighter, mirrored on side "R", from a pool per class.
//
// The scene actors share the sheet pools: getEffectMC and removerEffectMC.
#include <cstdint>
#include <memory>
#include <string>

#include "VO/FightAttackEffectVO.h"
#include "rt/display/LabelClip.h"

namespace rt {
class DisplayObjectContainer;
}
class Fighter;

class FightActionEffectTool {
public:
    static constexpr double FRAME_RATE = 12;
    static constexpr double DEFENSE_FRAME_RATE = 6;
    static constexpr const char* SHEET_FOLDER = "fight/action/";

    // The container every clip is drawn into (the fight screen).
    static void setComponent(const std::shared_ptr<rt::DisplayObjectContainer>& container);
    // The frame-rate factor: 1 at normal speed, 4 at fourfold speed.
    static double time_pre();
    static void setTime_pre(double factor);

    // An idle prepared clip of the sheet, or null (an empty pool prepares
    // one more clip for later requests).
    static std::shared_ptr<rt::BitmapClip> getEffectMC(const std::string& sheetId);
    // Paused on frame 1, back in the pool of the sheet.
    static void removerEffectMC(const std::string& sheetId, const std::shared_ptr<rt::BitmapClip>& clip);
    // Shows the effect at its fighter; null when the sheet has no clip ready
    // (or its clip is empty) or the fighter is gone.
    static std::shared_ptr<rt::BitmapClip> createEffectMC(const FightAttackEffectVO& effect);
    // Every shown action and defence clip off the container and pooled.
    static void removeAllEffectMC();

    // The defence effect of the mount defence level on the fighter.
    static void createDefenseMC(int32_t mountDefenseLv, const Fighter& fighter);
    // Defence file number n of a level L: L up to 2, L - 1 from 3 to 5,
    // L - 2 from 6.
    static int32_t defenseFileNumber(int32_t mountDefenseLv);

    // Preloads after upgrades: the sheet picture (loader "fightActionEffect"
    // + id) and the defence library of a level, each started once and
    // appended to the queue "scene".
    static void loadWeaponEffectAtBackground(const std::string& sheetId);
    static void loadDefenseEffectAtBackground(int32_t mountDefenseLv);

    // ---- state, for the fight screen and tests
    static size_t pooled(const std::string& poolKey);  // a sheet id or "skin_defense" + n
    static size_t preparing();
    static size_t shownCount();
    // Forgets the container, the pools and the shown clips (tests).
    static void reset();
};
