#pragma once
// What the fight screen asks of the scene a fight started from (the city,
// a field, a dungeon room): whether the fight runs there, and the scene's
// result clip. The scenes show the clip over themselves: the label "win"
// for an end value above 0, "tie" at 0, "lose" below 0; with autoHide it
// goes 2000 ms later, otherwise it stays until removeFightResultMC. Until a
// scene draws the clip, the value shown is kept here.
#include <cstdint>
#include <optional>

class SceneFight {
public:
    virtual ~SceneFight() = default;

    // True while a fight of this scene plays (its actors are hidden).
    virtual bool sceneInFight() const { return inFight_; }
    virtual void setSceneInFight(bool v) { inFight_ = v; }

    virtual void setFightResult(int32_t endValue, bool autoHide) {
        fightResult_ = endValue;
        resultAutoHide_ = autoHide;
    }
    virtual void removeFightResultMC() { fightResult_.reset(); }
    // The end value the result clip shows, if it shows.
    const std::optional<int32_t>& fightResult() const { return fightResult_; }
    bool resultAutoHide() const { return resultAutoHide_; }

private:
    bool inFight_ = false;
    std::optional<int32_t> fightResult_;
    bool resultAutoHide_ = false;
};
