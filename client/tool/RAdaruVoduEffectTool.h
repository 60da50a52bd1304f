#pragma once
// Pools of editor-drawn effect clips, one per effect library: a flag raised,
// a room passed, a task accepted or completed, a mount levelled up or
// transformed, an award waiting ("flageffect", "passeffect", "passeffect1",
// "passeffect2", "mounttransform", "mountlevelup", "hasaward",
// "completetask", "accepttask"). A library is a skin library registered in
// the asset queue under its name that holds the class "skin_" + name.
//
// getEffectMC hands out the clip player given back last (it stays paused on
// frame 1: the caller unpauses it and plays a label), else a new player over
// a new instance of the class, taking no input, once the library has
// loaded. While it has not, the call starts its load (a load under way goes
// on) and returns null: the caller asks again later. A name the asset queue
// does not hold returns null with one diagnostic line.
//
// recoverEffectMC pauses the player, halts it on frame 1 and pools it; the
// caller has taken it out of its parent (or does so itself). Pools have no
// size limit and live for the game; a player given back twice stands twice
// in its pool.
#include <memory>
#include <string>

#include "rt/display/LabelClip.h"

class RAdaruVoduEffectTool {
public:
    static constexpr const char* CLASS_PREFIX = "skin_";

    static std::shared_ptr<rt::ClipPlayer> getEffectMC(const std::string& name);
    static void recoverEffectMC(const std::string& name, const std::shared_ptr<rt::ClipPlayer>& player);

    // Idle players in the pool of that library.
    static size_t pooled(const std::string& name);
};
