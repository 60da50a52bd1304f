#pragma once
// The welfare window ("ActivitieManagerMeidator", GameConst::ACTIVITIE_MANAGER_CONST,
// skin "activitieManagerSkin" of "loginGiftSwf", no mask): a tabbed board
// with client text 781 as title and the tab titles of client text 792 cut
// at ",":
//   0 "activitieView"      ActivitieMediator, the activity packs (row 73)
//   1 "loginGiftView"      LoginGiftMediator, the login-day gifts (row 72)
//   2 "rechargeGiftsView"  RechargeGiftMediator, the recharge gifts (row 74)
// The pages are created and registered when the window is first built.
// Tab visibility is decided once, at that first build, from the feature
// rows (and, for tab 0, an activity list that is not empty); afterwards
// changeTabVisible only hides tabs whose content ran out (the feature-open
// command shows a tab again the first time it finds its feature open). At
// each showing the visible tabs are packed, changeTabVisible runs and the
// first visible tab is selected; with no tab left the window closes.
//
// "ACTIVITIE_MEDIATOR_SHOW" selects the first visible tab whose page has
// something to claim (asking the pages in order sets their badges), else,
// when nothing was ever selected, the first visible tab;
// "ACTIVITIE_MEDIATOR_TAB_EFFECT" [tab, flag] shows or hides a tab's badge;
// "ACTIVITIE_TABBAR_SELECTEDINDEX" selects a tab. All three are ignored
// until the window is built.
#include <array>
#include <cstdint>

#include "GameMvc/Mediator/ComponenetManagerMediator.h"

class ActivitieComponentBaseMediator;

class ActivitieManagerMeidator : public ComponenetManagerMediator {
public:
    static constexpr const char* NAME = "ActivitieManagerMeidator";
    static constexpr uint32_t TITLE = 781, TAB_TITLES = 792;
    static constexpr int ACTIVITIE = 0, LOGIN = 1, RECHARGE = 2;
    static constexpr std::array<const char*, 3> PAGES{"activitieView", "loginGiftView", "rechargeGiftsView"};

    explicit ActivitieManagerMeidator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    // Hides the tabs whose content ran out, then selects the first visible
    // tab, or closes the window when none is left. Nothing before the
    // window is built.
    void changeTabVisible();
    // The claimable-tab selection of "ACTIVITIE_MEDIATOR_SHOW".
    void showReceivable();
    // Selects a visible tab that has a page.
    void selectTab(int32_t index);
    // The selected tab (-1 before any).
    int selectedTab() const;
    bool built() const { return built_; }
    bool tabVisible(int index) const;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void showMediator(int index) override;

private:
    ActivitieComponentBaseMediator* pageAt(int index) const;
    bool built_ = false;
    bool everSelected_ = false;
};
