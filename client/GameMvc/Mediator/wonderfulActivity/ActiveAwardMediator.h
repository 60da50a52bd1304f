#pragma once
// The activity-degree tab of the activity center ("ActiveAwardMediator",
// the page "item2"): the degree in bitmap digits, four tier badges over the
// masked progress bar with their item strips, and the task list in two
// groups (base and high).
//
// Page children: nameText, stateText, descText, activeText (the list's
// captions, client text 7431 split at "|"), jinduSp (the bar), biao1 to
// biao4 (the tier markers), award1 to award4 (the badges), numSp (where the
// degree digits centre), taskList (the list area with "boarder" and
// "scrollBar").
//
// The bar's fraction: for the last of the four shown tiers whose range
// holds the degree, the share of its range times the marker gap before it
// plus the distance from the bar's start to the marker before it, over the
// bar's width; 1 when no tier holds the degree; kept within 0 to 1. A tier
// whose range is empty (preActive equal to nActive) counts as reached at
// its marker.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/wonderfulActivity/ActiveAwardVo.h"
#include "VO/wonderfulActivity/ActiveTaskVo.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

class VList;
class BitmapText;
class ActiveAwardComponent;
class ActiveTaskListCell;
class EffectSprite;
struct ActiveTaskGroup;

class ActiveAwardMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActiveAwardMediator";
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* DIGITS = "ActiveNumberClass";
    static constexpr uint32_t TEXT_CAPTIONS = 7431;
    static constexpr double ITEM_PITCH = 55;
    static constexpr double STRIP_RISE = 70;
    static constexpr double EFFECT_FPS = 12;

    explicit ActiveAwardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ActiveAwardMediator() override;

    // The task list must be rebuilt at the next chance.
    bool needUpdata = false;
    // Rebuilds the task list when needUpdata is set and the tab is built.
    virtual void updataTaskList();

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    bool isStage() const;
    void setActive();
    void updataAwardList();
    // A tap on badge i (0 to 3).
    void badgeTap(int index);
    // A task row's tap: the row of the task's type in task_navigation.
    void navigate(const ActiveTaskVoPtr& task);

    // The bar's fraction for these tiers, degree and marker positions
    // (marker 0 the bar's left edge, 1 to 4 the tier markers).
    static double barFraction(const std::vector<ActiveAwardVoPtr>& tiers, int32_t total,
                              const std::vector<double>& markers, double barWidth);

    std::shared_ptr<ActiveTaskListCell> firstCell;
    std::shared_ptr<rt::BitmapData> textBitmapData;

    const std::vector<std::shared_ptr<ActiveAwardComponent>>& badges() const { return badges_; }
    const std::shared_ptr<rt::Shape>& barMask() const { return mask_; }
    const std::shared_ptr<BitmapText>& digits() const { return digits_; }
    const std::shared_ptr<VList>& taskList() const { return list_; }
    const std::vector<std::shared_ptr<rt::Sprite>>& strips() const { return strips_; }
    const std::shared_ptr<rt::Sprite>& effectLayer() const { return effects_; }
    std::vector<std::shared_ptr<ActiveTaskListCell>> groupCells() const;

private:
    std::shared_ptr<rt::DisplayObject> jinduSp_, numSp_;
    std::shared_ptr<rt::Shape> mask_;
    std::shared_ptr<BitmapText> digits_;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    std::shared_ptr<VList> list_;
    std::vector<std::shared_ptr<ActiveAwardComponent>> badges_;
    std::vector<std::shared_ptr<rt::Sprite>> strips_;
    std::shared_ptr<rt::Sprite> effects_;
    std::vector<std::shared_ptr<EffectSprite>> running_;
    std::vector<double> markers_;
    double barWidth_ = 0;
    std::shared_ptr<ActiveTaskGroup> base_, high_;
    rt::ListenerScope listeners_;
};
