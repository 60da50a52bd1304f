#pragma once
// The corps board ("CorpsManagerMediator", GameConst::CORPS_CONST, skin
// "corpsSkin" of "corpsSwf"): a tabbed board with client text 3601 as title
// and the tab titles of client text 3636 cut at ",":
//   0 "memberListView"  CorpsMemberInfoMediator, help 20004
//   1 "ActivitieView"   CorpsActivitieViewMediator, help 20005
//   2 "RecruitView"     CorpsRecruitMeidator, help 20006
//   3 "corpsList"       CorpsListMediator, help 20007
// and above the pages the header CorpsInfoMediator on "infoView", hidden on
// the list tab. The pages and the header are registered when the board is
// first built; notifications before that are ignored.
//
// The tab rule: in a corps all four tabs show but the applications tab for
// a plain member; the members tab is selected anew when it is selected, and
// chosen when the list or no tab is; without a corps only the list shows
// and is selected. A record arriving while the list shows runs it (the
// board moves to the members page); none always runs it. The rank rule:
// a change between leader and deputy leaves the tabs; otherwise all tabs
// show and, when the player becomes a plain member, the applications tab
// hides (its selection moving to the members page first).
// "CORPS_TAB_CHANGE" selects tabs 0-3 only.
#include <array>
#include <cstdint>
#include <memory>

#include "GameMvc/Mediator/ComponenetManagerMediator.h"

class CorpsInfoMediator;

class CorpsManagerMediator : public ComponenetManagerMediator {
public:
    static constexpr const char* NAME = "CorpsManagerMediator";
    static constexpr uint32_t TITLE = 3601, TAB_TITLES = 3636;
    static constexpr int MEMBERS = 0, ACTIVITIES = 1, RECRUITS = 2, LIST = 3;
    static constexpr std::array<const char*, 4> PAGES{"memberListView", "ActivitieView", "RecruitView", "corpsList"};
    static constexpr std::array<int, 4> HELP{20004, 20005, 20006, 20007};
    static constexpr const char* HEADER = "infoView";

    explicit CorpsManagerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The tabs that show for the own corps, and the selection they leave.
    void tabRule();
    // The tabs after the player's rank went from `from` to `to`.
    void rankRule(int32_t from, int32_t to);
    // Selects a tab that has a page.
    void selectTab(int32_t index);
    // The selected tab (-1 before any).
    int selectedTab() const;
    bool tabShown(int index) const;
    const std::shared_ptr<CorpsInfoMediator>& header() const { return header_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void showMediator(int index) override;

private:
    void showTab(int index, bool shown);

    bool built_ = false;
    std::shared_ptr<CorpsInfoMediator> header_;
};
