#pragma once
// The activity center ("ActivityMainBoardMediator", ACTIVITY_MAIN_CONST,
// skin "ActivityMainSkin" of "wonderfulActivitySwf", a framed board): six
// tabs (client text 7402 split at ","), each a page of the skin ("item0" to
// "item5") driven by its own page mediator, which binds to its page at the
// tab's first selection: the announcement, sign-in, activity degree, daily
// schedule, weekly carousel and gift code.
//
// Skin children: item0 to item5, guideNeed0 to guideNeed3 (tutorial
// anchors, reached with viewComp by field name).
//
// At the build tab 1 shows when row 68 is open, tab 2 when row 23 is open,
// tab 4 when row 70 is open, tab 3 never; later only the feature-open pass
// changes them. Every showing lays the visible tabs out and chooses: tab 1
// (marked) when today is not signed or a gift is claimable, then tab 2
// whenever it shows (marked when a tier is claimable), else the first
// visible tab; "ACTIVITY_MAIN_TAB_EVENT" (a tab index) selects a tab
// afterwards. The tab strip is clipped to 720 x 100.
//
// hasAwardCheck answers from the open rows and the two stores alone
// whether the sign-in or the degree tab holds something to take, and marks
// those tabs when the bar exists; the activity-center button's badge
// follows it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class ActivityMainBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ActivityMainBoardMediator";
    static constexpr uint32_t TEXT_TITLE = 7401;
    static constexpr uint32_t TEXT_TABS = 7402;
    static constexpr int TABS = 6;
    static constexpr int TAB_PUBLIC = 0, TAB_SIGN_IN = 1, TAB_DEGREE = 2, TAB_PERDAY = 3, TAB_WEEK = 4, TAB_CODE = 5;
    static constexpr double CLIP_WIDTH = 720, CLIP_HEIGHT = 100;

    explicit ActivityMainBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ActivityMainBoardMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Whether the sign-in or the degree tab holds something to take.
    bool hasAwardCheck();
    // A tab index chosen (the tab bar's report).
    void selectTab(int tab);
    int selectedTab() const;
    // The page mediator names in tab order.
    static const std::array<const char*, TABS>& pageNames();
    bool tabMarked(int tab) const;

    std::shared_ptr<rt::DisplayObject> guideNeed0, guideNeed1, guideNeed2, guideNeed3;
    const std::shared_ptr<rt::DisplayObject>& viewComp() const { return viewComponent(); }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& pages() const { return pages_; }

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void init() override;
    void tabBarSelectHandler(rt::Event& e) override;

private:
    void mark(int tab, bool on);
    std::vector<std::shared_ptr<rt::DisplayObject>> pages_;
};
