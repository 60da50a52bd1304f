#pragma once
// The corps board ("CorpsManagerMediator", GameConst::CORPS_CONST, skin
// "corpsSkin" of "corpsSwf"): a tabbed board with client text 3601 as title
// and the tab titles of client text 3636 cut at ",":
//   0 "memberListView"  the members page (not in the client yet)
//   1 "ActivitieView"   the activities page (not in the client yet)
//   2 "RecruitView"     CorpsRecruitMeidator, help 20006
//   3 "corpsList"       CorpsListMediator, help 20007
// The pages are registered when the board is first built. The tab rule:
// without a corps only the list shows; in a corps the applications tab shows
// to a leader or deputy beside the list, and the list is selected unless the
// applications are. "CORPS_TAB_CHANGE" selects a tab that has a page.
#include <array>
#include <cstdint>

#include "GameMvc/Mediator/ComponenetManagerMediator.h"

class CorpsManagerMediator : public ComponenetManagerMediator {
public:
    static constexpr const char* NAME = "CorpsManagerMediator";
    static constexpr uint32_t TITLE = 3601, TAB_TITLES = 3636;
    static constexpr int MEMBERS = 0, ACTIVITIES = 1, RECRUITS = 2, LIST = 3;
    static constexpr std::array<const char*, 4> PAGES{"memberListView", "ActivitieView", "RecruitView", "corpsList"};
    static constexpr std::array<int, 4> HELP{20004, 20005, 20006, 20007};

    explicit CorpsManagerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The tabs that show for the own corps, and the selection they leave.
    void tabRule();
    // Selects a tab that has a page.
    void selectTab(int32_t index);
    // The selected tab (-1 before any).
    int selectedTab() const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;

private:
    bool built_ = false;
};
