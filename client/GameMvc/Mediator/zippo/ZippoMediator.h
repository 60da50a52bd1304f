#pragma once
// The zippo board ("ZippoMediator", GameConst::ZIPPO_CONST, skin "zippoSkin"
// of "zippoSwf", full-screen window, title client text 9000, tabs from
// client text 9001): the display page "tab1board" (ZippoDisplayMediator),
// the level-up page "tab2board" (ZippoLevelUpMediator) and the fire page
// "tab3board" (ZippoFireMediator), built at the first showing and kept.
// Tab i sets the help text 9020 + i + 1 (9021 at first). The follow-up
// "ZIPPO_TABBAR_SELECTEDINDEX" selects a tab (the one selected already
// changes nothing). Tabs 0 and 1 show while open index 25 is open, tab 2
// while open index 34 is.
//
// Leaving the stage stops the level-up page's automatic mode and closes the
// fire page's source arc, and so does choosing the display or the fire
// tab; a tab change leaves the board itself open (it stays in the list of
// open boards and the scene stays paused).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class ZippoMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ZippoMediator";
    static constexpr uint32_t TEXT_TITLE = 9000, TEXT_TABS = 9001, HELP_FIRST = 9021, HELP_BASE = 9020;

    explicit ZippoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ZippoMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

    // Shows page i and runs what choosing it does.
    void showTab(int index);
    int tab() const { return tab_; }
    const std::array<std::shared_ptr<rt::DisplayObject>, 3>& pages() const { return pages_; }

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void unInit() override;

private:
    void cleanUp();
    void showPage(int index);
    std::array<std::shared_ptr<rt::DisplayObject>, 3> pages_{};
    int tab_ = 0;
};
