#pragma once
// One combatant on the fight screen: its body animation (a role sprite
// sheet: "lf_" + skin id, or "mount/" + id + "/ms_" + id for a mounted
// fighter, with the rider "mount/" + id + "/ms" + id + "_" + skin id of
// mounts 1 and 2 showing the body's frame), over the placeholder picture
// until the sheet is ready; its name, hit point bar, anger bar and
// vocation badge (the line, class "LineSkin"); and the action effects bound
// to frames of its body.
//
// Side "R" fighters are drawn mirrored, their rider too; the line is not.
// Animations: "stand" loops at 5 x time_pre frames a second, every other
// label plays once at 6 x time_pre. "attackEnd" fires when an attack or a
// skill attack has played out, "grenadeEnd" when the first half of a throw
// ("grenade1") has; without a body (the sheet is loading or missing) or
// when the sheet lacks the label they fire at once, so the playback is
// never held up. A vocation-2 fighter
// holds its skill pose after a skill attack (armour on, no "attackEnd"):
// hits then change its bar but play no hurt animation, until another
// animation starts.
//
// Bars: the hit point bar slides by currentHP / maxHP and the anger bar
// scales by currentAngry / maxAngry, each ratio kept within 0 and 1 (a bar
// over a maximum of 0 is full for a positive value). Hit points never go
// below 0.
//
// Make it with rt::make<Fighter>(), then setLineClass, then setData.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VO/FightAttackEffectVO.h"
#include "VO/GeneralVOPtr.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "view/comm/LoaderSprite.h"

namespace rt {
class TextField;
}

// What the fight screen knows of the game around a fight: whether the
// mount feature is open (a mounted fighter then shows its defence effect
// when hurt) and whether the second intro cut-scene shows this fight (its
// dying fighters hold the pose "up"). Unset answers are false.
struct FightContext {
    std::function<bool()> mountFeatureOpen;
    std::function<bool()> secondCutSceneShown;
};

class Fighter : public LoaderSprite1 {
public:
    static constexpr double STAND_FRAME_RATE = 5;
    static constexpr double ATTACK_FRAME_RATE = 6;
    static constexpr const char* ATTACK_END = "attackEnd";
    static constexpr const char* GRENADE_END = "grenadeEnd";
    // Vocation whose skill attack holds its pose (armour).
    static constexpr int32_t ARMOUR_VOCATION = 2;

    // The frame-rate factor of every fighter: 1 at normal speed, 4 at
    // fourfold speed (set by the fight screen).
    static inline double time_pre = 1;

    Fighter();
    ~Fighter() override;

    // Set by the fight screen before setData.
    void setContext(FightContext context) { context_ = std::move(context); }
    // Builds the name-and-bars line from the class ("LineSkin"); before
    // setData.
    void setLineClass(const rt::SkinClass& lineClass);
    // Takes the combatant and starts: sheet, name, badge, starting values.
    void setData(const GeneralVOPtr& general);
    const GeneralVOPtr& data() const { return fighter_; }

    // Back to the starting state: visible, starting hit points and anger,
    // standing.
    void init();
    // Unpauses the body.
    void action();
    void attack();
    void skillAttack();
    void grenadeAttack();
    void stand();
    // A hit point change with the hurt animation (and, for a mounted
    // fighter while the mount feature is open, the mount defence effect).
    void hurt(int32_t value);
    // A hit point change without animation.
    void unHurt(int32_t value);
    void angry(int32_t value);
    void death();

    // The end values, summed before playback, and the bars at them.
    void changeEndHP(int32_t value) { endHP += value; }
    void changeEndAngre(int32_t value) { endAngre += value; }
    void setEndState();

    bool isZJ() const { return isZJ_; }
    // Releases the line, the body and the rider; the fight screen then takes
    // the fighter off. A sheet that arrives later is dropped.
    void clear();

    // ---- parts and values
    const std::shared_ptr<rt::BitmapClip>& body() const { return body_; }
    const std::shared_ptr<rt::BitmapClip>& rider() const { return rider_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& line() const { return line_; }
    std::shared_ptr<rt::DisplayObject> hpLine, angryLine;
    std::shared_ptr<rt::TextField> nameLabel;
    std::shared_ptr<rt::MovieClip> vocationView;
    double totalLength = 0;  // width of the hit point bar
    double startX = 0;       // x of the hit point bar when empty
    int32_t startHP = 0, startAngre = 0;
    int32_t endHP = 0, endAngre = 0;
    std::string headUrl;  // sheet of the rider
    std::vector<FightAttackEffectVOPtr> fightActionEffectArr;

protected:
    void baseInit() override;
    void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override;

private:
    FightContext context_;
    void showHp(int32_t hp);
    void showAngry(int32_t angry);
    void playOnce(const std::string& label);
    void backToStand();
    void labelEnded(const std::string& label);
    void fireEffects();
    void loadRider();
    bool inSkillPose() const;
    int32_t vocationId() const;
    void endEvent(const char* type);

    GeneralVOPtr fighter_;
    std::shared_ptr<rt::DisplayObjectContainer> line_;
    std::shared_ptr<rt::BitmapClip> body_;
    std::shared_ptr<rt::BitmapClip> rider_;
    std::shared_ptr<rt::BitmapClip> riderPending_;  // held while the sheet cache fills it
    rt::ListenerId bodyEnded_ = 0;
    bool isZJ_ = false;
    bool cleared_ = false;
};
