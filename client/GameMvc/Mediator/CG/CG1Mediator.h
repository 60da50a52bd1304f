#pragma once
// The first intro cut-scene, registered as "CG1" and shown by "SHOW_UI"
// with GameConst::CG1_CONST (the HUD's first-login path sends it once the
// player has created a commander). Its first showing binds the skin
// "CG1Skin" of the "cg1" library and plays the stages in order, each
// started by the end of the one before (a talk's continuation, the end of a
// range of the skin's clip, a timer):
//   1 music "xsyd_1", the view transparent, talk 13 (going on by itself);
//   2 the view fades in over 6 s, talk 14 (its portrait fading in);
//   3 talk 11;  4 the ranges "kill" then "roleIn";
//   5 "light", the commander's sheet at (429.2, 339.66) standing;
//   6 talk 12;  7 the view's window slides 148 right over 2 s, then the
//     fight screen opens with the follow-up "abc";
//   8 "abc": the seats, the fixed fight (CG1Fight) and the range "fight";
//   10 the fight screen's end of the fight (FightMediator::CG1_FIGHT_END):
//     1 s later the fight screen goes, "fightOver", the commander back; 2 s
//     later "talk" and talk 1 with the commander facing left;
//   11 "talkOver" then "run" at 20 fps (the commander faces right again);
//   12 talk 15;  13 the walking stage: a door and a guide arrow, the
//     caption of description 20 on the movie layer, taps on the background,
//     the door or the arrow walk the commander (8 units a 33 ms tick);
//   14 at the door point: "CITY_TO_FIELD_S" with field 1, "CG1" removed
//     from the facade and the view taken off.
// A tap on the background walks to the tapped point in the view's own
// (scene) units, whatever the screen's point scale; only the door point
// itself ends the cut-scene. Talks are the cut-scene file's
// (config/cgcfg.xml), shown by the dialogue box as kind 3; its skip button
// goes straight on to the next stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/display/LabelClip.h"
#include "rt/mvc/Note.h"
#include "rt/tween/Tween.h"

class GuideArrowComponent;
class LoaderSprite1;

class CG1Mediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "CG1";
    // The fight screen's follow-up once it shows.
    static constexpr rt::Note<void> FIGHT_SHOWN{"abc"};
    static constexpr const char* MUSIC = "xsyd_1";
    static constexpr double WALK_MS = 33, WALK_SPEED = 8;
    static constexpr double SCROLL = 148, SLIDE_SECONDS = 2, FADE_SECONDS = 6;
    static constexpr double DOOR_X = 900 * 0.74 + SCROLL, DOOR_Y = 520 * 0.74;
    static constexpr double COMMANDER_X = 580 * 0.74, COMMANDER_Y = 459 * 0.74;
    static constexpr double VIEW_H = 480;
    static constexpr int32_t FIELD = 1;
    static constexpr uint32_t ARROW_DESC = 2, CAPTION_DESC = 20;
    static constexpr uint32_t CAPTION_COLOUR = 0xFFDE00;

    explicit CG1Mediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CG1Mediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The stage under way (0 before the first showing).
    int stage() const { return stage_; }
    // The walking stage: walks the commander to (x, y) in scene units.
    void setWalkTarget(double x, double y);
    bool walking() const { return walkTimer_.running(); }
    rt::Point walkTarget() const { return target_; }

    // ---- parts, for tests
    std::shared_ptr<rt::ClipPlayer> clip;  // the skin's ranges
    std::shared_ptr<LoaderSprite1> commander;
    std::shared_ptr<rt::DisplayObject> bg, door;
    std::shared_ptr<GuideArrowComponent> arrow;
    // The commander's sheet once loaded (null before).
    std::shared_ptr<rt::BitmapClip> commanderSheet() const;
    double commanderFacing() const;

    // The first showing starts stage 1.
    void initAfterShow() override;

protected:
    void initChildUI() override;

private:
    void talk(uint32_t id, std::function<void()> then, bool auto2 = false, bool isEffect = false);
    void play(const std::string& label, double fps, std::function<void()> atEnd);
    void commanderPlay(const std::string& label, double fps);
    void setFacing(double facing);
    void onRangeEnd(rt::Event& e);
    void start();
    void slideAndFight();
    void fightShown();
    void fightOver();
    void walkingStage();
    void walkTick();
    void enterField();
    void after(double ms, std::function<void()> fn);

    int stage_ = 0;
    bool started_ = false;
    std::string waitingFor_;
    std::function<void()> atEnd_;
    rt::TimerScope walkTimer_;
    rt::TimerScope timers_;
    rt::Point velocity_{}, target_{};
    rt::TweenHandle fade_, slide_;
    rt::ListenerScope listeners_;
};
