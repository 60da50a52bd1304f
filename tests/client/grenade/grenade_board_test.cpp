// The grenade board on the display tree: its title, tabs, help texts and
// tab buttons by the open rows; the tab chosen by the follow-up, kept across
// showings, unchanged when chosen again; the bomb starts and stops at each
// tab change (against spies of the two upgrade tabs), none before
// "bombEffect" has loaded and the shown tab's at its completion; the link
// from the powder tab to the mining tab; the board-wide effect's one glow.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/department/GrenadeDisplayMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GrenadeBoardFixture.h"
#include "rt/core/Event.h"
#include "rt/display/LabelClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Tab/TabBar.h"

namespace grenadeboard {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// Derives from the real tab and passes each call on, so the board drives genuine bombs while the
// order of starts and stops is written down.
template <class Tab>
class BombSpy : public Tab {
public:
    BombSpy(Calls calls, std::string who) : calls_(std::move(calls)), who_(std::move(who)) {}
    void startEffect() override {
        // The tab starts first, because only afterwards does bombClip() tell whether a clip was
        // made. A start while the library is still loading is logged as "no clip".
        Tab::startEffect();
        calls_->push_back(who_ + (this->bombClip() ? ".start " + this->bombClass() : ".start(no clip)"));
    }
    void stopEffect() override {
        // Asked before the tab stops, since afterwards nothing would be running. Stopping an idle
        // tab leaves no entry, so the expected lists hold real stops only.
        if (this->bombRunning()) calls_->push_back(who_ + ".stop");
        Tab::stopEffect();
    }

private:
    // Shared by both spies and the fixture, so calls from the two tabs fall into one sequence.
    Calls calls_;
    std::string who_;
};

class GrenadeBoard : public GrenadeBoardTest {
protected:
    void SetUp() override {
        GrenadeBoardTest::SetUp();
        auto& f = rt::Facade::getInstance();
        // The real tabs leave before the spies register under the same names. This happens before
        // any board is opened, so the board finds the spies.
        f.removeMediator(GrenadePowderMediator::NAME);
        f.removeMediator(GrenadeShellMediator::NAME);
        f.registerMediator(std::make_shared<BombSpy<GrenadePowderMediator>>(calls, "powder"));
        f.registerMediator(std::make_shared<BombSpy<GrenadeShellMediator>>(calls, "shell"));
    }
    // Hands over the entries and leaves the list empty, so each check sees only what happened
    // since the one before.
    std::vector<std::string> take() { return std::exchange(*calls, {}); }
    static std::vector<bool> shownTabs(const GrenadeMediator& board) {
        std::vector<bool> out;
        // A tab view that does not exist yet counts as not shown, so the result has one entry per
        // slot.
        for (const auto& v : board.tabViews()) out.push_back(v && v->visible());
        return out;
    }
    Calls calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(GrenadeBoard, OpensOnTheDisplayTabWithItsTextsAndTheOpenButtons) {
    // The two levels differ, so a page opened at the other one's level would be caught. The damage
    // checked at the end is 7000 * 260 / 10000 = 182.
    state({.powderLevel = 2, .shellLevel = 3}, {SHELL});
    auto board = open();
    EXPECT_EQ(board->titleText(), ClientText::get(500));
    EXPECT_EQ(board->tab(), 0);
    EXPECT_EQ(board->helpId(), 527);
    EXPECT_EQ(shownTabs(*board), (std::vector<bool>{true, false, false, false}));
    ASSERT_TRUE(board->menuTabBar);
    const std::vector<uint32_t> labels = {500, 501, 503, 509};
    for (int i = 0; i < 4; ++i) {
        auto bar = board->menuTabBar->getBar(i);
        ASSERT_TRUE(bar);
        // Tabs 1 and 3 hang on open index 9, which is missing here, and tab 2 on 21. The display
        // tab shows although no row was opened for it.
        EXPECT_EQ(bar->visible(), i == 0 || i == 2) << "tab " << i << ": only the shell's row (index 21) is open";
    }
    auto display = rt::find<GrenadeDisplayMediator>();
    ASSERT_TRUE(display && display->hasComponent());
    auto powder = rt::find<GrenadePowderMediator>();
    auto shell = rt::find<GrenadeShellMediator>();
    EXPECT_EQ(powder->page(), 2u) << "the pages open at the player's levels";
    EXPECT_EQ(shell->page(), 3u);
    // The shell page shows the damage of its row with the powder row handed in.
    EXPECT_EQ(shell->hurtLabel->text(), std::to_string(7000 * 260 / 10000));
}

TEST_F(GrenadeBoard, TheTabIndexChoosesTheTabAndIsKept) {
    state({});
    auto board = open(3);
    EXPECT_EQ(board->tab(), 3);
    EXPECT_EQ(board->helpId(), 530);
    EXPECT_EQ(shownTabs(*board), (std::vector<bool>{false, false, false, true}));
    close();
    open();
    EXPECT_EQ(board->tab(), 3) << "reopened without an index: the last tab";
    EXPECT_EQ(board->helpId(), 530);
    EXPECT_EQ(shownTabs(*board), (std::vector<bool>{false, false, false, true}));

    state({}, {});  // every tab button hidden
    // Sent on its own to a board already open, without a new showing, so the choice does not
    // depend on the opening follow-up.
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 2);
    EXPECT_EQ(board->tab(), 2) << "an index selects its tab with the button hidden";
    EXPECT_EQ(board->helpId(), 529);
}

TEST_F(GrenadeBoard, TabChangesStopBothBombsAndStartTheShownOneOnceLoaded) {
    state({.powderLevel = 1, .shellLevel = 2});
    // The first expected entry needs the library to be unfinished when the board opens; if it had
    // already loaded, that start would have a clip.
    ASSERT_FALSE(bombs->completed());
    auto board = open(1);
    loadBombs();
    // No stop stands between the two starts, because the first one never got a bomb running. Bomb2
    // follows the shell level 2, not the powder level 1.
    EXPECT_EQ(take(), (std::vector<std::string>{"powder.start(no clip)", "powder.start Bomb2"}))
        << "the follow-up finds bombEffect loading; its completion starts the shown tab's bomb with the player's "
           "shell picture";
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 1);
    EXPECT_TRUE(take().empty()) << "the tab already shown: no stop and restart";
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 2);
    // The old bomb stops before the new one starts, so two never run at once.
    EXPECT_EQ(take(), (std::vector<std::string>{"powder.stop", "shell.start Bomb2"}));
    auto shell = rt::find<GrenadeShellMediator>();
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 0);
    // The display tab has no bomb to start, so leaving the shell tab gives the stop alone.
    EXPECT_EQ(take(), (std::vector<std::string>{"shell.stop"}));
    EXPECT_FALSE(shell->bombClip()) << "a stopped bomb leaves no clip attached";
    send(EventConst::GRENADE_TABBAR_SELECTEDINDEX, 3);
    // Between the display and mining tabs nothing is running, so nothing is stopped or started.
    EXPECT_TRUE(take().empty());
}

TEST_F(GrenadeBoard, ThePowderTabsMineLinkOpensTheMiningTab) {
    state({.powderLevel = 2});
    auto board = open(1);
    auto powder = rt::find<GrenadePowderMediator>();
    // Browses away from the player's level 2, so the return link has somewhere to go back from.
    powder->setDataByPage(3);
    rt::TextEvent back(rt::TextEvent::LINK, "return");
    powder->expLabel->dispatchEvent(back);
    EXPECT_EQ(board->tab(), 1) << "the return link stays on the powder tab";
    EXPECT_EQ(powder->page(), 2u);
    rt::TextEvent mine(rt::TextEvent::LINK, "mine");
    powder->expLabel->dispatchEvent(mine);
    EXPECT_EQ(board->tab(), 3);
}

TEST_F(GrenadeBoard, OpenedBeforeTheStateItShowsTheFirstLevelsAndCatchesUpAtTheNextShowing) {
    enterGame(hud::openString({POWDER_AND_MINING, SHELL}));
    auto board = open(1);
    auto display = rt::find<GrenadeDisplayMediator>();
    auto powder = rt::find<GrenadePowderMediator>();
    EXPECT_EQ(display->browsedLevel(), 1u);
    EXPECT_FALSE(display->expLabel->visible()) << "no player's level to go back to";
    EXPECT_EQ(powder->page(), 0u) << "no page without the player's row";
    // With no page shown the click has no level to act on and must not send a request.
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    powder->btn->dispatchEvent(tap);
    EXPECT_TRUE(requests().empty());
    close();
    // Arrives while the board is closed, so the pages can only take levels 3 and 2 when it is
    // shown again.
    reply(OP_INIT, init({.powderLevel = 3, .shellLevel = 2}));
    advance(50);
    open();
    EXPECT_EQ(powder->page(), 3u);
    EXPECT_EQ(rt::find<GrenadeShellMediator>()->page(), 2u);
}

TEST_F(GrenadeBoard, TheBoardEffectGlowsThePowderButtonOnceAtItsEnd) {
    state({});
    auto board = open();
    ASSERT_TRUE(board->effect);
    auto powderButton = board->menuTabBar->getBar(1);
    board->playEffect();
    board->playEffect();  // a second call before the end: still one glow
    EXPECT_TRUE(powderButton->filters().empty());
    // Waits at most 20 steps of 50 ms, one second, and ends at the first filter, so the glow is
    // caught near its beginning.
    for (int i = 0; i < 20 && powderButton->filters().empty(); ++i) advance(50);
    EXPECT_FALSE(powderButton->filters().empty()) << "glowing from the clip's end";
    advance(6000);
    EXPECT_TRUE(powderButton->filters().empty()) << "five rises and falls, then removed";
    // Plays the clip directly, without playEffect(). A glow here would mean that the earlier calls
    // had left their end handler in place.
    board->effect->playToEnd("");
    advance(2000);
    EXPECT_TRUE(powderButton->filters().empty()) << "the clip's end glows only after a call";
}

}  // namespace
}  // namespace grenadeboard
