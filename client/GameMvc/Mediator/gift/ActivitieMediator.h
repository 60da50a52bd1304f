#pragma once
// The activity-pack tab of the welfare window ("ActivitieMediator", page
// clip "activitieView"): the activity list `activitieList` (rows 47 high,
// seven in view, at x 40, or 32 with more than seven activities to make
// room for the scroll bar), the tier list `giftList` of the shown activity
// (rows 145 high, two in view) and the detail "titleBoard" (nameLabel,
// descLabel: client text 785 with {p0} the period and {p1} the
// description; rechargeLabel: client text 779 with {p} today's recharge,
// for a recharge activity only).
//
// A press on an activity row makes it `selectedVO` and shows it. A claim
// button of a tier cell asks the store for the tier (op 499 with -1 as the
// chosen item). The activity packets redraw the lists while the page is
// built.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/gift/ActivitieComponentBaseMediator.h"
#include "VO/gift/ActivitieVO.h"
#include "rt/core/EventDispatcher.h"

class VList;
namespace rt {
class TextField;
}

class ActivitieMediator : public ActivitieComponentBaseMediator {
public:
    static constexpr const char* NAME = "ActivitieMediator";
    static constexpr uint32_t TEXT_DESC = 785, TEXT_RECHARGE = 779;
    static constexpr double ACTIVITY_ROW = 47, ACTIVITY_ROWS = 7, ACTIVITY_WIDTH = 190;
    static constexpr double ACTIVITY_X = 40, ACTIVITY_X_SCROLLED = 32, ACTIVITY_Y = 20;
    static constexpr double TIER_ROW = 145, TIER_ROWS = 2, TIER_WIDTH = 500, TIER_X = 250, TIER_Y = 100;

    explicit ActivitieMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ActivitieMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    bool checkReceive() override;

    // Shows the activities; the selected row stays selected, or row 0 is;
    // that activity is shown. Nothing before the page is built.
    void setData(const std::vector<ActivitieVOPtr>& activities);
    // Shows one activity's detail and tiers; nothing for none.
    void setActivitie(const ActivitieVOPtr& activity);
    // Redraws the rows of the activity list from its activities.
    void redrawActivities();
    // Redraws the tier rows.
    void redrawTiers();
    // Empties the tier list.
    void clearTiers();

    ActivitieVOPtr selectedVO;
    const std::shared_ptr<VList>& activitieList() const { return activitieList_; }
    const std::shared_ptr<VList>& giftList() const { return giftList_; }
    const ActivitieVOPtr& shownActivitie() const { return shown_; }
    std::shared_ptr<rt::TextField> nameLabel, descLabel, rechargeLabel;

private:
    void pressed();
    std::shared_ptr<VList> activitieList_, giftList_;
    std::vector<ActivitieVOPtr> activities_;
    ActivitieVOPtr shown_;
    bool selecting_ = false;
    rt::ListenerScope listeners_;
};
