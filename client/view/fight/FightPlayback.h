#pragma once
// The playback of a fight on the fight screen: one entry of the fight list
// per tick of the 450 ms step timer, each action turned into animations,
// floating numbers and words, effect clips, buffs, talents and deaths, at
// the times of the fight clock below. It adds up what the script says and
// computes nothing else. The fight screen (FightMediator) is its host: it
// places the fighters, shows the step counter and the dialogue, and ends a
// fight the way the game asks.
//
// The clock (t = the speed factor time_pre: 1, or 0.25 at fourfold speed):
//   - the step timer ticks 450 ms after it starts and is never scaled; a
//     tick stops it, and the action started starts it again 200 x t ms
//     after its hit phase began, so two actions lie the action's own
//     length plus 450 ms apart;
//   - the hit phase of an action starts after its actor's wait: a skill
//     1000, 400, 500, 1200 ms for vocations 1 to 4 and 1500 for others; a
//     normal attack 600 ms for vocation 2 and 500 for others (all x t); a
//     grenade when it lands; an action whose actor is not on screen at once;
//   - every item of an action takes the next of its slots (from 0 at the
//     tick, counting on through its phases) and shows 200 x slot x t ms
//     after it was queued; hit point numbers wait in one first-in first-out
//     queue of the fight, so they show in the order they were queued;
//   - a death shows 800 x t ms after the hit phase that reported it, from
//     the fight's death queue;
//   - a talk list stops the clock until the dialogue calls back.
// A change of speed applies to what is scheduled after it.
//
// Work scheduled before the end of a playback is not cancelled: a hit
// phase that waits still shows its numbers, reactions and deaths after a
// skip; only the restart of the step timer is left out. Every such piece of
// work belongs to the fighters it was made for: once they are taken off
// (setFighters with others, dropFighters) or the playback is gone, it does
// nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VO/fight/FightEntry.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/skin/SkinLibrary.h"
#include "view/fight/FightClipPools.h"
#include "view/fight/FightFloatLayer.h"

class Fighter;
class TopBarComponent;

// What the playback asks of the screen around it.
class FightPlaybackHost {
public:
    virtual ~FightPlaybackHost() = default;
    // The step counter shows the step number.
    virtual void setStep(uint32_t step) = 0;
    // Shows the lines in the dialogue box; `resume` when they are done.
    virtual void showTalk(const FightTalk& lines, std::function<void()> resume) = 0;
    // The second intro cut-scene shows this fight (it hears of every
    // death of side "R").
    virtual bool secondCutSceneShown() const = 0;
    virtual void enemyDied() = 0;
    // A report replay plays (else a live fight).
    virtual bool isPlayAgain() const = 0;
    // The end of a live fight: the end request or the cut-scene's notice.
    virtual void liveFightEnded() = 0;
    // The end of a replay: its buttons and the scene's result clip.
    virtual void replayEnded() = 0;
};

class FightPlayback : public std::enable_shared_from_this<FightPlayback> {
public:
    // Milliseconds at normal speed.
    static constexpr double ATTACK_NEXT_TIME = 500;
    static constexpr double ATTACK_NEXT_TIME_V2 = 600;
    static constexpr double SKILL_NEXT_TIME_V1 = 1000;
    static constexpr double SKILL_NEXT_TIME_V2 = 400;
    static constexpr double SKILL_NEXT_TIME_V3 = 500;
    static constexpr double SKILL_NEXT_TIME_V4 = 1200;
    static constexpr double SKILL_NEXT_TIME = 1500;
    static constexpr double ROUND_TIME = 450;
    static constexpr double SLOT_TIME = 200;
    static constexpr double DEATH_TIME = 800;
    static constexpr double HIT_TAIL_TIME = 200;
    static constexpr double BARRAGE_TIME = 20;
    static constexpr double PLAY_SPEED = 0.25;  // the factor of fourfold speed
    static constexpr const char* MISSING_TEXT = "没有找到文字效果=========!!!!!";

    // The playback's own random source (the runtime's unless set): the
    // barrage's spacing and shifts and the buffs' first frames.
    using Random = std::function<double()>;

    explicit FightPlayback(FightPlaybackHost& host);
    ~FightPlayback();
    FightPlayback(const FightPlayback&) = delete;
    FightPlayback& operator=(const FightPlayback&) = delete;

    // ---- the screen (once, when it is bound)
    // The container of every number, word and clip (the fight screen); the
    // top bar; the digit strips; the word classes by key (effectClassObj:
    // "0" miss, "1" knock, "2" counter-attack, "3" block, "4" skill
    // prevented, talent types) and the skill name classes "skill" + 0 to 5.
    void bind(const std::shared_ptr<rt::DisplayObjectContainer>& screen, std::shared_ptr<TopBarComponent> topBar,
              FightFloatLayer::Strips strips, std::map<std::string, rt::SkinClass> effectClassObj,
              std::vector<rt::SkinClass> skillClassArr);
    void setRandom(Random random) { random_ = std::move(random); }

    // ---- the fighters of one fight (placed by the screen)
    // The fighters by key and each side's starting sums; the fight is a new
    // one: what the old fighters had scheduled does nothing from now on.
    struct Sums {
        int32_t LTotal = 0, RTotal = 0, LCurrent = 0, RCurrent = 0;
    };
    void setFighters(std::map<std::string, std::shared_ptr<Fighter>> fighterObj, Sums sums);
    // No fighters: the playback stops, what was scheduled does nothing.
    void dropFighters();
    // The fighter of a key on screen, or null.
    Fighter* fighter(const std::string& key) const;
    // The table, or null without fighters.
    const std::map<std::string, std::shared_ptr<Fighter>>* fighterObj() const;

    // ---- playing
    // Takes the list, starts at its first entry (450 ms from now) and sums
    // the end state.
    void startFight(std::vector<FightEntry> entries);
    // Plays the list again from its first entry: the running sums go back to
    // the starting sums, the end state is not summed again.
    void playAgain();
    // Ends the playback (once per playback): a live fight asks the host to
    // end it; a replay shows its end state.
    void fightEndHandle();
    // False without fighters, else whether a list plays.
    bool isPlayFight() const;

    // fourfold true: the speed factor 0.25 (fighters' and action effects'
    // frame rates x 4, grenade ticks x 0.25); false: all back to 1.
    void setFourfold(bool fourfold);
    double time_pre() const { return time_pre_; }

    // ---- state
    const std::vector<FightEntry>& fightAttackArr() const { return entries_; }
    uint32_t step() const { return step_; }
    bool stepTimerRunning() const { return fightTimer_.running(); }
    int32_t LTotalHp = 0, RTotalHp = 0, LCurrentHp = 0, RCurrentHp = 0;
    int32_t LStartHp = 0, RStartHp = 0;  // the current sums at the start
    // Seat points of each side, index = seat 0 to 8 (the barrage, the row
    // point of "hurtSkill2").
    std::vector<rt::Point> LPointArr, RPointArr;
    const std::vector<std::shared_ptr<Fighter>>& deadArr() const;
    size_t waitingNumbers() const;
    size_t waitingDeaths() const;
    FightFloatLayer& floats() { return *floats_; }
    FightClipPools& clips() { return *clips_; }

private:
    struct Run;
    struct Action;
    struct HurtNumber {
        int32_t value = 0;
        std::weak_ptr<Fighter> target;
        bool bomb = false, armour = false;
    };

    void fightHandle();
    void playAction(const FightAttackVO& entry);
    void hitEffectFun(const std::shared_ptr<Action>& play);
    void hitEntry(Run& run, const std::shared_ptr<Action>& play, const FightEffectVO& effect);
    void hitPoints(Run& run, const std::shared_ptr<Action>& play, Fighter& target, const FightEffectVO& effect);
    void roundOver(const std::shared_ptr<Action>& play);
    void displayEffect(Run& run, Action& play, const std::vector<FightEffectVO>& effects);
    void displayTalentEffect(Run& run, Action& play, int32_t phase);
    void displayBuffEffect(Run& run, const Action& play, uint32_t phase);
    void grenadeAttack(const std::shared_ptr<Action>& play, Fighter& actor);
    void throwGrenade(const std::shared_ptr<Action>& play);
    void grenadeLanded(const std::weak_ptr<Run>& fight, const std::shared_ptr<Action>& play, const std::string& cls,
                       const std::shared_ptr<rt::MovieClip>& clip);
    int barrage(const std::shared_ptr<Action>& play, const Fighter& target);
    void hurtClip(const std::string& cls, Fighter& target, bool atRowPoint);
    void hpNumber(Run& run, int32_t value, Fighter& target, bool bomb, bool armour, int slot);
    void textEffect(const rt::SkinClass& cls, Fighter& target, int slot);
    void textEffect(const std::string& key, Fighter& target, int slot);
    void deathFun(Run& run);
    void displayDeath(Fighter& fighter);
    void changeTop(int32_t point, const Fighter& target);
    void getEndState(Run& run);
    void shake();
    const std::vector<rt::Point>& sidePoints(const Fighter& fighter) const;

    // Runs `job` with the fight's fighters `ms` from now (at once for 0 or
    // less); nothing when the playback or those fighters are gone by then.
    void after(double ms, std::function<void(Run&)> job);
    double random() const;

    FightPlaybackHost& host_;
    rt::Timer fightTimer_{ROUND_TIME};
    std::vector<FightEntry> entries_;
    uint32_t step_ = 0;
    bool _isPlayFight = false;
    double time_pre_ = 1;
    std::shared_ptr<Run> run_;
    std::weak_ptr<rt::DisplayObjectContainer> screen_;
    std::weak_ptr<TopBarComponent> topBar_;
    std::shared_ptr<FightFloatLayer> floats_;
    std::shared_ptr<FightClipPools> clips_;
    std::map<std::string, rt::SkinClass> effectClassObj_;
    std::vector<rt::SkinClass> skillClassArr_;
    Random random_;
};
