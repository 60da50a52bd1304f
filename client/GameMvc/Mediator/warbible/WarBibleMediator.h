#pragma once
// The war bible board ("WarBibleMediator", GameConst::WAR_BIBLE_CONST, skin
// "WarBibleSkin" of "warbibleSwf", framed board with a close button, title
// client text 23100). Skin children: tab1 to tab6 (frame 1 not selected,
// frame 2 selected) and the containers view1 to view6. The tabs switch
// views; each view belongs to one of the six tab mediators (TAB_MEDIATORS),
// which is handed its view whenever its tab is chosen. At every showing the
// open test of every link type sets the rows' state (WarBibleProxy), and
// the chosen tab refreshes. The board is made once: closing hides it, and
// the chosen tab stays for the next showing.
#include <array>
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class TabView;

class WarBibleMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "WarBibleMediator";
    static constexpr uint32_t TEXT_TITLE = 23100;
    static constexpr std::size_t TABS = 6;
    static constexpr std::array<const char*, TABS> TAB_MEDIATORS{"BibleForUpgradeMediator", "BibleForMoneyMediator",
                                                                 "BibleForPowerMediator",   "BibleForCardMediator",
                                                                 "BibleForHonourMediator",  "BibleForPKMediator"};

    explicit WarBibleMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WarBibleMediator() override;

    // -1 before the board is built.
    int selectedTab() const;
    void selectTab(int tab);
    const std::shared_ptr<rt::DisplayObject>& tabView(std::size_t tab) const { return views_[tab]; }

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    void showSelected();

    std::unique_ptr<TabView> tabs_;
    std::array<std::shared_ptr<rt::DisplayObject>, TABS> views_{};
    rt::ListenerScope listeners_;
};
