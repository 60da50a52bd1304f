#pragma once
// The card album ("CollectionPokerMediator", GameConst::POKER_CONST, skin
// "PokerSkin" of "pokerSwf", full-screen window, title client text 9500):
// one deck at a time (the window's deck tabs, scene deck 9505 and people
// deck 9506, shown while open-table rows 26 and 42 are open), one suit at a
// time (the suit strip; its tabs "tab0" and "tab3" stay hidden, so suits 2
// and 3 are browsed and the album opens on suit 3), the suit's cards in
// rows of four with the claim card beside the last single card. Showing
// the album neither pauses the scene nor stops task tracing.
//
// Skin children: tabBar2 (tab0 .. tab3, two-frame tabs), list (the row
// list's "boarder" and "scrollBar"), allMC (the suit marks suit1 .. suit4:
// frame 2 once a suit's reward is taken), allRewardBoard (getAllBtn,
// effect, descText), guideMc (the tutorial's target).
//
// The deck-reward view of allRewardBoard is never shown: allMC, its entry,
// stays hidden, as does the view.
//
// Registered at start, the mediator also keeps the king flags from the
// bag ("ITEM_BACKPACK_ITEMCOUNTCHANGE") whether or not the album was shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

class TabBar;
class VList;
class CollectionPokerVO;

class CollectionPokerMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "CollectionPokerMediator";
    static constexpr const char* LIBRARY = "pokerSwf";
    static constexpr uint32_t TEXT_TITLE = 9500, TEXT_SCENE_DECK = 9505, TEXT_PEOPLE_DECK = 9506;
    static constexpr int SUIT_TABS = 4, FIRST_SUIT_TAB = 2;
    static constexpr double ROW_GAP = 5;
    static constexpr double EMBLEM_X = 275, EMBLEM_Y = 332, EMBLEM_SECONDS = 1;

    explicit CollectionPokerMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CollectionPokerMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

    // The album's shared card pictures and classes, once per game.
    static void initAssets();
    // The king flags from the bag's counts.
    static void setKingFlags();
    // The fly-in of a card whose count changed (a full-colour copy) to the
    // menu's card button; nothing while the album's library is not loaded.
    static void flyIn(const CollectionPokerVO& card, bool completed);

    void setAllMC();
    void suitSelectedChangeHandler();
    void showGetSuitEffect(int32_t suit);
    void showGetAllEffect();

    int32_t deck() const { return deck_; }
    int32_t suit() const { return suitTab_ + 1; }
    void selectSuitTab(int index);

    std::shared_ptr<rt::DisplayObject> guideMc;
    std::shared_ptr<rt::DisplayObject> allMC, allRewardBoard;
    std::shared_ptr<TabBar> suitTabBar;
    std::shared_ptr<VList> list;

protected:
    void init() override;
    void unInit() override;
    void initBoardUI() override;
    void initBeforeShow() override;

private:
    int32_t deck_ = 0;
    int suitTab_ = FIRST_SUIT_TAB;
    rt::ListenerScope listeners_;
};
