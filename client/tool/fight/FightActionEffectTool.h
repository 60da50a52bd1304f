#pragma once
// The pools of fight-action effect sheets ("fight/action/" + sheet id under
// the sheet root), shared by the fight and the scene actors, which show
// their floating and alert effects from them.
//
// The pool of a sheet starts empty: a request of an empty pool gives
// nothing and has the sheet cache prepare one more clip, which joins the
// pool once it is filled, so the first request of a sheet shows nothing. A
// clip of a sheet that does not exist is filled empty and is not pooled
// (the next request looks again). Clips given back are paused on frame 1.
// Pools last for the game.
#include <memory>
#include <string>

#include "rt/display/LabelClip.h"

class FightActionEffectTool {
public:
    static constexpr const char* SHEET_FOLDER = "fight/action/";

    // An idle prepared clip of the sheet, or null (an empty pool prepares
    // one more clip for later requests).
    static std::shared_ptr<rt::BitmapClip> getEffectMC(const std::string& sheetId);
    // Paused on frame 1, back in the pool of the sheet.
    static void removerEffectMC(const std::string& sheetId, const std::shared_ptr<rt::BitmapClip>& clip);

    // ---- state, for tests
    static size_t pooled(const std::string& sheetId);
    static size_t preparing();
    static void reset();
};
