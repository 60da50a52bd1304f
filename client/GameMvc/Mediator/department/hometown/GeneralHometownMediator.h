#pragma once
// The team board, registered as "GeneralHometownMediator" (HOMETOWN_CONST,
// a full-window board): the roster list of every general beside three tabs,
// the formation (HometownFormationMediator), the training seats
// (HometownTrainMediator) and the intelligence books
// (HometownIntelligenceMediator). Generals move by dragging their
// portraits; every move is a request, and the board is redrawn from the
// server's replies.
//
// Skin "hometownSkin" of "hometownSwf": `teamList` (the roster list area,
// laid out for VList), `teamHitTestSp` (the roster drop area), `teamNumText`,
// `addBtn` and the pages `tabSelect0` to `tabSelect2`.
//
// Each showing: a tab shows only while its feature is open (rows 1, 40 and
// 38 of GameConst::OPEN_LV_ARR), then updataAll, updataEffect and the team
// button's prompt badge is cleared. Choosing a tab shows its page, sets the
// help text 20015 + tab, gives every row the tab and selects the first row
// (on the intelligence tab "STUDY_INTELLIGENCE" follows).
//
// Dragging: a press on a seat portrait (kind 3) or an interactive roster
// portrait (kind 4) drags a copy of it; seat drags, and roster drags while
// the formation tab shows, light the seats the copy overlaps (one 100 ms
// timer from "HOMETOWN_DRAG_FORMATION_CHECK" start to end). The release
// sends "HOMETOWN_DRAG_CHECK", and dragCheck resolves the drop by the first
// area the copy's bounding box overlaps: the selected tab's page, the
// roster drop area, or anywhere else (the drop tables are in dragCheck).
//
// Members reached by name: `viewComp` (the skin), `teamList` (the list's
// skin), `menuTabBar` with `tab0` to `tab2`, `firstRightCell` and
// `secondRightCell` (the roster's second and third rows).
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/TeamBodies.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Timers.h"

class VList;
class TeamListCell;
class HometownFormationMediator;
class HometownTrainMediator;
class HometownIntelligenceMediator;

class GeneralHometownMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "GeneralHometownMediator";
    static constexpr int RECRUIT_DRAG = 1;
    static constexpr int TRAIN_DRAG = 2;
    static constexpr int FORMATION_DRAG = 3;
    static constexpr int TEAMLIST_DRAG = 4;
    static constexpr int TAB_FORMATION = 0;
    static constexpr int TAB_TRAIN = 1;
    static constexpr int TAB_INTELLIGENCE = 2;
    static constexpr int TAB_RECRUIT = 3;
    static constexpr int TABS = 3;
    static constexpr double HIGHLIGHT_MS = 100;
    // The count text's x beside the add button, and without it.
    static constexpr double COUNT_X_WITH_BUTTON = 38;
    static constexpr double COUNT_X_ALONE = 77;
    static constexpr int32_t TOP_VIP = 10;
    static constexpr uint32_t HELP_TEXT = 20015;

    explicit GeneralHometownMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GeneralHometownMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void updataAll();
    void updataTeamList();
    void updataTeamMemberState();
    void updataTeamTotalNum();
    void updateAddBtn();
    void updataEffect();
    // A tap on the add button.
    void addBtnClick();

    // Resolves a drop of a portrait copy.
    void dragCheck(const HometownDragCheck& drop);
    // Starts a drag of that portrait; the kind says where it comes from.
    void startDrag(const std::shared_ptr<rt::DisplayObject>& portrait, const GeneralVOPtr& general, int kind);

    int selectedTab() const;
    const std::shared_ptr<VList>& teamList() const { return teamList_; }
    // The rows shown, from the top.
    std::vector<std::shared_ptr<TeamListCell>> rows() const;
    const std::shared_ptr<TeamListCell>& firstRightCell() const { return firstRightCell_; }
    const std::shared_ptr<TeamListCell>& secondRightCell() const { return secondRightCell_; }
    const std::shared_ptr<rt::DisplayObject>& addBtn() const { return addBtn_; }
    const std::shared_ptr<rt::DisplayObject>& teamNumText() const { return teamNumText_; }
    // The add button's tooltip ("" when it has none).
    const std::string& addBtnTip() const { return addBtnTip_; }
    const std::shared_ptr<rt::DisplayObject>& teamHitTestSp() const { return teamHitTestSp_; }
    std::shared_ptr<rt::Sprite> page(int tab) const;
    bool highlighting() const { return highlightTimer_.running(); }
    // Lights the seats the copy overlaps (one tick of the highlight timer).
    void highlightSeats();
    // Filled by nothing: a non-empty list lights the selected tab's mark.
    std::vector<int> vocationArr;

protected:
    void initBoardUI() override;
    void init() override;
    void initAfterShow() override;
    void tabBarSelectHandler(rt::Event& e) override;

private:
    void selectTab(int tab);
    void startHighlight(const std::shared_ptr<rt::DisplayObject>& copy);
    void stopHighlight();
    int badgeOf(const GeneralVO& general) const;
    void tutorialRetry();
    void trainIsIn(bool in);
    std::shared_ptr<HometownFormationMediator> formation() const;
    std::shared_ptr<HometownTrainMediator> training() const;
    std::shared_ptr<HometownIntelligenceMediator> intelligence() const;

    std::shared_ptr<VList> teamList_;
    std::shared_ptr<rt::DisplayObjectContainer> teamListSkin_;
    std::shared_ptr<rt::DisplayObject> teamHitTestSp_;
    std::shared_ptr<rt::DisplayObject> teamNumText_;
    std::shared_ptr<rt::DisplayObject> addBtn_;
    std::vector<std::shared_ptr<rt::Sprite>> pages_;
    std::shared_ptr<TeamListCell> firstRightCell_;
    std::shared_ptr<TeamListCell> secondRightCell_;
    rt::Timer highlightTimer_{HIGHLIGHT_MS};
    std::weak_ptr<rt::DisplayObject> highlightCopy_;
    std::string addBtnTip_;
    rt::ListenerScope listeners_;
};
