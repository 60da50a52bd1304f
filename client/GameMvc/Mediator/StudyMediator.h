#pragma once
// The tutorial's step driver, registered as "StudyMediator": it plays the
// steps the sequencer (TaskGuideProxy) hands out with "DO_STUDY". Its view
// is the guide layer, between the effect layer and the talk layer, which
// the layer manager gives it at start (setComponent).
//
// Children of the guide layer, bottom to top (init, from "mainUISwf"): the
// step clip container, the guide arrow ("Arrow"), the two drag hint arrows
// ("formatArrow1", "formatArrow2"), the hand ("mouseMC") and the reward
// button ("rewardBtn", at stage width - 310, 10). All start hidden; the
// arrows take no taps. A skin the library lacks is replaced by an empty
// sprite after one diagnostic line, so the steps still run.
//
// Targets: a step names a registered screen (`mediator`) and member paths
// from it (`target`, comma separated; only the first is used), walked
// through the screens' member tables (ScreenTargets), so a downloaded
// script reaches nothing a screen does not expose. The strict lookup needs
// the screen's view on the stage, the tolerant one only its view, and asks
// for a wait when a member inside the path is missing. A target is accepted
// when it exists and is visible, or when the step's `visible` is set; else
// the step waits (the sequencer replays it 200 ms later).
//
// The blocker is one shape drawn into the guide layer's own graphics: the
// whole stage and, filled even-odd, the target's box (moved by the step's
// offsets), which leaves a hole. A tap in the hole reaches the control
// below; a tap anywhere else lands on the guide layer and goes no further.
// Masked highlights place the hole and the arrow in design units of the
// screen (stage position x IosTool::pointScale) and watch every stage tap:
// one beside the target shows the tap hint (GuideTipEffectUtil) and does
// not advance; while the target does not show (a watch left by a cleared
// step, its board closed) no hint runs. Unmasked highlights draw no blocker and put the arrow into
// the target's parent, so it moves with the target.
//
// Completion (guideTargetClickHandle): the step clips go, the arrow hides,
// the blocker clears; from a tap, the tapped control stops flickering and
// loses the completion handler; the stage watch stops, the tooltip hides,
// and the guide advances. The completion handler listens with the step's
// priority (higher first, equal in the order attached).
//
// What each step type does is one table of rows (study/StudySteps): the action
// and whether the step's `next` is looked at afterwards; a type the table
// does not hold does nothing. The mechanics below are shared by the rows.
//
// Two behaviours differ from a reader's first guess, on purpose:
// - clear() also stops the flicker the current step started on its target,
//   so that a guide cleared by a fight start or a treasure tap leaves no
//   control pulsing.
// - When the sequencer gives up waiting for a step, the driver clears the
//   layer (blocker, arrow, current step): a waiting step's full blocker
//   would otherwise take every tap for the rest of the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/LayerUser.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "VO/YoungGuideVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class Sprite;
class Stage;
}  // namespace rt
class GuideArrowComponent;
class SceneGuideHooks;
class TaskGuideProxy;

class StudyMediator : public rt::Mediator, public LayerUser {
public:
    static constexpr const char* NAME = "StudyMediator";
    static constexpr const char* LIBRARY = "mainUISwf";
    static constexpr const char* FORMAT_ARROW1 = "formatArrow1";
    static constexpr const char* FORMAT_ARROW2 = "formatArrow2";
    static constexpr const char* MOUSE_MC = "mouseMC";
    static constexpr const char* REWARD_BTN = "rewardBtn";
    static constexpr double REWARD_FROM_RIGHT = 310;
    static constexpr double REWARD_Y = 10;
    static constexpr double DIM_ALPHA = 0.4;
    static constexpr uint32_t OUTLINE_COLOR = 0xFF0000;
    static constexpr double OUTLINE_WIDTH = 3;
    // Guides whose drag hints differ.
    static constexpr int32_t FORMATION_GUIDE = 7;
    static constexpr int32_t HOMETOWN_GUIDE = 20011;
    static constexpr int32_t TRAIN_GUIDE = 50006;
    // Step types the driver itself looks at.
    static constexpr int32_t COMMON = 0;
    static constexpr int32_t BAG_ITEM = 12;
    static constexpr int32_t TRACE = 14;
    static constexpr int32_t REWARD = 19;
    static constexpr int32_t WATCH = 21;
    static constexpr int32_t UNWATCH = 22;
    static constexpr int32_t NPC_TASK = 42;
    static constexpr int32_t NPC_FUNCTION = 43;
    static constexpr int32_t TOLERANT = 45;
    static constexpr int32_t VIP_TEST = 48;
    static constexpr int32_t RECRUIT = 59;
    static constexpr int32_t TRAIN_DRAG = 98;
    static constexpr int32_t FORMATION_DRAG = 99;
    // Where the drag hints stand, from the pressed target's screen position.
    static constexpr double FORMATION_ARROW_DX = 364;
    static constexpr double TRAIN_ARROW_DX = 335, TRAIN_ARROW_DY = -36;
    static constexpr double HAND_DY = 100;
    static constexpr double HOMETOWN_ARROW_DY = 26, HOMETOWN_HAND_DY = 25;
    // Screens the driver knows by name.
    static constexpr const char* MENU_BAR = "RightBottomMediator";
    static constexpr const char* HALL = "TopMediator";
    static constexpr const char* HUD = "MainUIMediator";
    static constexpr const char* BAG = "BackpackMediator";
    static constexpr const char* NPC_TASK_DIALOG = "NpcTaskMediator";
    static constexpr const char* CITY = "CityMediator";
    static constexpr const char* FIELD = "FieldMediator";
    static constexpr const char* ROOM = "FbSceneMediator";
    static constexpr const char* ALL_ACTIVITIES = "activityAllBtn";
    // The step inserted for a grow-up button while the fold-out is closed.
    static constexpr const char* GROW_UP_TARGET = "growUpBtn";
    static constexpr const char* GROW_UP_DESC = "点击<font color='#42ff00'>成长</font>";

    // What the guide layer's graphics hold.
    enum class Blocker {
        None,
        Common,       // clear, with the hole
        Dimmed,       // 0.4 black, with the hole
        Point,        // clear, the box covered, a red outline
        DimmedPoint,  // 0.4 black, with the hole and a red outline
        Full,         // clear, no hole
    };

    explicit StudyMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~StudyMediator() override;

    // ---- LayerUser: the guide layer and its stage
    void setComponent(std::shared_ptr<rt::Sprite> layer) override;
    const std::shared_ptr<rt::Sprite>& component() const { return component_; }

    // Builds the children (once; the HUD build calls it).
    virtual void init();
    bool initialized() const { return initialized_; }

    // Plays a step: remembers it, puts its screen on the keep-open list,
    // runs its type's row (StudySteps), then advances when `next` is set
    // as the row says.
    void startStep1(const YoungGuideVOPtr& step);
    // The step being played, or null.
    const YoungGuideVOPtr& currentTaskGuide() const { return taskGuide_; }
    // Removes the step clips, hides the arrow, clears the blocker, stops
    // the current step's flicker, forgets the step and hides the drag
    // hints. The reward button, the stage watch and handlers attached to
    // controls stay; the guide does not advance.
    void clear();
    // Hides drag hint arrow 2 and the hand.
    void setFormatArrow2();
    // The city when its scene is active, else the field when its scene is
    // active, else the dungeon room; null when none is registered.
    static std::shared_ptr<SceneGuideHooks> currentScene();

    // ---- lookups
    // The strict lookup: the screen's view must be on the stage.
    std::vector<std::shared_ptr<rt::DisplayObject>> getTargetDisplayObjectArr(const YoungGuideVO& step) const;
    // The tolerant lookup: the view need not be on the stage; a member
    // missing inside a path asks for a wait.
    std::vector<std::shared_ptr<rt::DisplayObject>> getTargetDisplayObjectArr1(const YoungGuideVO& step);
    // The first entry, when it is visible or the step's visible is set.
    static std::shared_ptr<rt::DisplayObject> accepted(const std::vector<std::shared_ptr<rt::DisplayObject>>& found,
                                                       const YoungGuideVO& step);

    // ---- highlights
    // The common highlight; false when it handed over (a grow-up step
    // inserted, a hall step skipped), so `next` is not looked at.
    bool change1(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step, bool masked);
    // The reward button's dimmed highlight; its tap sends op 276 with 1.
    void change(const YoungGuideVOPtr& step);
    // The arrow beside a scene figure; a tap on it takes the step's marks.
    void change2(const std::shared_ptr<rt::DisplayObject>& actor, const YoungGuideVOPtr& step);
    // The point highlight: any tap on the guide layer completes the step.
    void pointTarget(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step);
    // The dimmed point blocker alone.
    void pointTarget1(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step);
    // The full invisible blocker of a waiting step.
    void fullBlocker();
    void clearBlocker();
    // A dialogue step: "SHOW_TALK" (kind 4 with choices, else 1), isTalk,
    // "REMOVE_ALLBOARD" with the keep-open list; its end clears and
    // advances.
    void talk(const YoungGuideVOPtr& step);
    // The completion of the current step; `tapped` is the control tapped,
    // null when it did not come from a tap.
    void guideTargetClickHandle(const std::shared_ptr<rt::DisplayObject>& tapped = nullptr);
    // Type 21: whenever the target leaves the stage the guide plays again
    // from the sequencer's saveStep; type 22 takes the watch off.
    void watchTarget(const std::shared_ptr<rt::DisplayObject>& target);
    void unwatchTarget(const rt::DisplayObject* target);
    // Asks the sequencer for a replay; clears the layer when it gives up.
    void wait();

    // ---- what the driver shows, for the step types and tests
    Blocker blocker() const { return blocker_; }
    // The hole (or the covered box of a point highlight) in the guide
    // layer's coordinates; empty without one.
    const rt::Rect& hole() const { return hole_; }
    std::shared_ptr<rt::DisplayObject> clickTarget() const { return clickTarget_.lock(); }
    bool watchingStage() const { return !stageTaps_.empty(); }
    std::shared_ptr<GuideArrowComponent> guideArrow;
    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<rt::DisplayObject> formatArrow1, formatArrow2, mouseMC, rewardBtn;
    // The current walk or map arrow clip and full-screen effect clip.
    std::shared_ptr<rt::DisplayObject> moveArrow, effectMc;
    // Gate markers a type-3 step set flickering.
    std::vector<std::shared_ptr<rt::DisplayObject>> flickArr;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    friend class StudySteps;
    struct Attached;

    std::shared_ptr<TaskGuideProxy> guide() const;
    // The registered screen of that name as what the driver asks of it.
    template <class T>
    static std::shared_ptr<T> screen(const char* name) {
        return rt::find<T>(name);
    }
    rt::Stage* stage() const;
    void advance();
    bool growUpStep(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step, bool& masked);
    bool hallSkips(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step) const;
    // The target's box: on the screen in design units (masked) or in its
    // parent.
    static rt::Rect boxOf(const rt::DisplayObject& target, bool onScreen);
    void drawBlocker(Blocker kind, const rt::Rect& box);
    void placeArrow(const rt::Rect& box, const YoungGuideVO& step, rt::DisplayObjectContainer& parent);
    void removeStepClips();
    void watchStage(const std::shared_ptr<rt::DisplayObject>& target);
    void stopWatchingStage();
    void tapBeside(rt::Event& e);
    // Listeners put on a control for the current step, taken off together.
    rt::ListenerScope& attach(const std::shared_ptr<rt::DisplayObject>& control);
    void detach(const rt::DisplayObject* control);
    void vipTest(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step);
    void dragHint(const std::shared_ptr<rt::DisplayObject>& target, const YoungGuideVOPtr& step);
    void stepMarksOff(const std::shared_ptr<rt::DisplayObject>& target);
    void hintsShown(bool arrow1, bool arrow2AndHand);

    std::shared_ptr<rt::Sprite> component_;
    rt::Stage* stage_ = nullptr;
    bool initialized_ = false;
    YoungGuideVOPtr taskGuide_;
    std::weak_ptr<rt::DisplayObject> clickTarget_;
    std::weak_ptr<rt::DisplayObject> flicking_;  // the control the current step set flickering
    Blocker blocker_ = Blocker::None;
    rt::Rect hole_;
    std::vector<std::unique_ptr<Attached>> attached_;
    rt::ListenerScope stageTaps_;
    rt::ListenerScope layerTaps_;  // the point highlight's tap on the guide layer
    rt::ListenerScope rewardTaps_;
    std::vector<std::unique_ptr<Attached>> watched_;
};
