// The grenade workshop's state over a recording connection, with the HUD
// built: the three requests (ops 386, 387, 388) byte for byte, the replies
// (ops 385, 386, 1048) from byte fixtures through the client's dispatch
// and registry, what the store holds after them, the pages they reach, the
// main screen's dots and the workshop's prompt (checkLogo) as a table of
// open features and readiness, and short bodies.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameMvc/Mediator/department/GrenadeMineMediator.h"
#include "GameMvc/Mediator/department/GrenadePowderMediator.h"
#include "GameMvc/Mediator/department/GrenadeShellMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "TraceCapture.h"
#include "WireFixture.h"
#include "rt/core/Settings.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "view/main/ActivityItem.h"
#include "xmlUtils/GrenadeXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// 386 serves both ways, as the upgrade request and as its reply. The tests send 387 and 388 as
// requests, and feed in 385 and 1048 as replies.
constexpr uint16_t OP_INIT = 385, OP_UPDATE = 386, OP_OPERATE = 387, OP_GET_SOURCE = 388, OP_EXP = 1048;
// Open indexes: the powder and mining tabs (9), the shell tab (21), the
// grenade button (3).
constexpr int POWDER_TAB = 9, SHELL_TAB = 21, GRENADE_BUTTON = 3;

// What the replies ask of the pages, in order.
struct PageLog {
    std::vector<std::string> calls;
    // Hands over the calls and leaves the list empty, so a check sees what was asked since the
    // previous take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};
// Takes the place of the powder page under the same mediator name. The overrides write to the log
// and do not call the base, so a test sees what the store asks for without any redraw.
class RecordingPowder : public GrenadePowderMediator {
public:
    explicit RecordingPowder(PageLog& log) : log_(log) {}
    void setDataByPage(uint32_t level) override { log_.calls.push_back("powder page " + std::to_string(level)); }
    void playEffect() override { log_.calls.push_back("powder effect"); }
    void setGrenadeShellVO(const GrenadeShellVOPtr& row) override {
        log_.calls.push_back("powder takes shell " + std::to_string(row->lv));
    }
    // A reference to the log that the three pages share, which keeps calls to different pages in
    // one order. The fixture owns the log and declares it ahead of its page pointers.
    PageLog& log_;
};
class RecordingShell : public GrenadeShellMediator {
public:
    explicit RecordingShell(PageLog& log) : log_(log) {}
    void setDataByPage(uint32_t level) override { log_.calls.push_back("shell page " + std::to_string(level)); }
    void playEffect() override { log_.calls.push_back("shell effect"); }
    void setGrenadePowderVO(const GrenadeVOPtr& row) override {
        log_.calls.push_back("shell takes powder " + std::to_string(row->lv));
    }
    PageLog& log_;
};
// Records the two counts the mining page is given; the rest of the page keeps its inherited
// behaviour.
class RecordingMine : public GrenadeMineMediator {
public:
    explicit RecordingMine(PageLog& log) : log_(log) {}
    void setLeftMiningTime(uint32_t n) override { log_.calls.push_back("mine counts " + std::to_string(n)); }
    void setLeftBuyMiningTime(uint32_t n) override { log_.calls.push_back("mine purchases " + std::to_string(n)); }
    PageLog& log_;
};

// The values of an op 385 body in wire order. The defaults describe a player at level 1 with
// nothing left to mine, so a test names just the fields it cares about, in the order declared
// here.
struct InitBody {
    int32_t powderLevel = 1, powderExp = 0, power = 0, shellLevel = 1, shellExp = 0;
    int32_t minesLeft = 0, purchasesLeft = 0, purchasePrice = 0, unused9 = 0, unused10 = 0;
    int32_t rewardLevel = 1, reward = 0, lastTarget = -1, raisePrice = -1;
    std::vector<int32_t> targets = {}, sources = {};
};
// Writes fourteen integers, the number of targets, then both lists. With one target and one source
// that is 17 integers, or 68 bytes.
nettest::Bytes init(const InitBody& b) {
    Fields f;
    f.intv(b.powderLevel).intv(b.powderExp).intv(b.power).intv(b.shellLevel).intv(b.shellExp);
    f.intv(b.minesLeft).intv(b.purchasesLeft).intv(b.purchasePrice).intv(b.unused9).intv(b.unused10);
    f.intv(b.rewardLevel).intv(b.reward).intv(b.lastTarget).intv(b.raisePrice);
    f.intv(int32_t(b.targets.size()));
    for (int32_t t : b.targets) f.intv(t);
    // The sources get no count of their own: the reader uses the targets' count for both lists, so
    // a test must give both the same length.
    for (int32_t s : b.sources) f.intv(s);
    return f;
}

// What the prompt notification carried.
struct Prompt {
    // Holds copies of the notification's values, so it stays valid after the log of notes is
    // cleared.
    std::string name;
    int32_t count;
    std::string text;
    const BoardDescriptor* board;
    // The board is compared by address, so a match means the very same descriptor object and not
    // one with equal contents.
    bool operator==(const Prompt&) const = default;
};
// Lets a failed comparison print its prompts in readable form. A cleared prompt has a null board,
// so that is tested before the mediator name is read.
std::ostream& operator<<(std::ostream& out, const Prompt& p) {
    return out << "[" << p.name << ", " << p.count << ", \"" << p.text << "\", "
               << (p.board ? p.board->mediatorName : "-") << "]";
}

// Enters the game with the HUD shown and the three grenade features open, then puts recording
// pages in place of the real ones. The pages have no component until buildPages runs, so a test
// can look at the store both without and with built pages.
class Grenade : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        enterGame(openString({GRENADE_BUTTON, POWDER_TAB, SHELL_TAB}));
        // Drops whatever entering the game sent, so the tests start with an empty list of
        // requests.
        requests();
        proxy = rt::find<GrenadeProxy>();
        ASSERT_TRUE(proxy) << "the registry registers the store";
        bar = rt::find<RightBottomMediator>();
        hall = rt::find<TopMediator>();
        ASSERT_TRUE(bar && bar->hasComponent() && bar->grenadeBtn);
        ASSERT_TRUE(hall && hall->hasComponent() && hall->miningBtn);
        auto& f = rt::Facade::getInstance();
        // The recording pages register under the names of the real ones, so those have to leave
        // the facade first.
        for (const char* name : {GrenadePowderMediator::NAME, GrenadeShellMediator::NAME, GrenadeMineMediator::NAME})
            f.removeMediator(name);
        f.registerMediator(powderPage = std::make_shared<RecordingPowder>(pages));
        f.registerMediator(shellPage = std::make_shared<RecordingShell>(pages));
        f.registerMediator(minePage = std::make_shared<RecordingMine>(pages));
        // Listens for two notifications: the prompt change that checkLogo leads to, and the table
        // reader's notice about a level it cannot find.
        prompts = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::MAIN_MENU_MSGPROMPT_CHANGE, EventConst::XML_READ_ERROR_CHAT_ADD},
            "GrenadePrompts");
        f.registerMediator(prompts);
        // Comes last so that lines traced during set-up do not count in the tests that expect an
        // empty trace.
        trace.clear();
    }
    // The powder, shell and mining pages over their parts of the board's skin.
    void buildPages() {
        rt::registerSkinLibrary("grenadeSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/grenadeSwf.xml"));
        boardSkin = rt::getSkinClass("grenadeSwf", "GrenadeSkin").createAs<rt::DisplayObjectContainer>();
        ASSERT_TRUE(boardSkin);
        // Giving a page its part of the skin is what makes it built; from then on the store's
        // replies reach it and show up in the log.
        powderPage->init(boardSkin->getChildByName("tab2board"));
        shellPage->init(boardSkin->getChildByName("tab3board"));
        minePage->init(boardSkin->getChildByName("tab4board"));
    }
    // The prompts sent since the last call.
    std::vector<Prompt> sentPrompts() {
        // Copies the prompts out before clearing, because the pointers from named lead into the
        // notes.
        std::vector<Prompt> out;
        for (const auto* n : prompts->named(EventConst::MAIN_MENU_MSGPROMPT_CHANGE))
            if (const auto* b = n->body(EventConst::MAIN_MENU_MSGPROMPT_CHANGE))
                out.push_back({b->name, b->count, b->message, b->board});
        // This drops the table reader's notices as well, so a test that counts those must do it
        // before calling sentPrompts.
        prompts->notes.clear();
        return out;
    }
    // A ready prompt has the count -1, a client text and the workshop's board to open.
    static Prompt ready(uint32_t text) {
        return {"grenadeBtn", -1, InfoXmlUtild::getClientInfo(text), &GameConst::GRENADE_CONST};
    }
    // A cleared prompt has the count 0, no text and no board.
    static Prompt cleared() { return {"grenadeBtn", 0, "", nullptr}; }

    testsupport::TraceCapture trace;
    std::shared_ptr<GrenadeProxy> proxy;
    std::shared_ptr<RightBottomMediator> bar;
    std::shared_ptr<TopMediator> hall;
    PageLog pages;
    std::shared_ptr<RecordingPowder> powderPage;
    std::shared_ptr<RecordingShell> shellPage;
    std::shared_ptr<RecordingMine> minePage;
    std::shared_ptr<NoteLog> prompts;
    std::shared_ptr<rt::DisplayObjectContainer> boardSkin;
};

}  // namespace

TEST_F(Grenade, TheRequestsWriteTheirBodies) {
    proxy->upgrade(GrenadeProxy::POWDER);
    proxy->upgrade(GrenadeProxy::SHELL);
    // The mine index goes out as 32 bits, low byte first, so 3 becomes 03 00 00 00, while the
    // upgrade and operate requests carry 16 bits.
    proxy->getMine(3);
    proxy->operate(GrenadeProxy::BUY_MINING);
    proxy->operate(GrenadeProxy::REFRESH_SOURCES);
    proxy->operate(GrenadeProxy::RAISE_REWARD);
    EXPECT_EQ(requests(), (std::vector<Sent>{{OP_UPDATE, {0x01, 0x00}},
                                             {OP_UPDATE, {0x02, 0x00}},
                                             {OP_GET_SOURCE, {0x03, 0x00, 0x00, 0x00}},
                                             {OP_OPERATE, {0x01, 0x00}},
                                             {OP_OPERATE, {0x02, 0x00}},
                                             {OP_OPERATE, {0x03, 0x00}}}));
}

TEST_F(Grenade, TheInitReplyReadsSeventeenFieldsIntoTheStore) {
    // Both rows are null until the first op 385, which is why the store's other replies have to
    // cope with having no row.
    EXPECT_FALSE(proxy->powder);
    EXPECT_FALSE(proxy->shell);
    // The values differ from one another, so a field read out of place shows. If 9 and 10 were not
    // consumed, for instance, rewardPowderLv would come out as 777 instead of 2.
    reply(OP_INIT, init({.powderLevel = 2,
                         .powderExp = 120,
                         .power = 4321,
                         .shellLevel = 3,
                         .shellExp = 45,
                         .minesLeft = 5,
                         .purchasesLeft = 2,
                         .purchasePrice = 30,
                         .unused9 = 777,
                         .unused10 = 888,
                         .rewardLevel = 2,
                         .reward = 60,
                         .lastTarget = 1,
                         .raisePrice = 50,
                         .targets = {4, 1, 2, 3},
                         .sources = {2, 3, 1, 4}}));
    ASSERT_TRUE(proxy->powder && proxy->shell);
    // The reply carries levels and experience only; hurt, maxExp and the effects must come from
    // the level table, so the expected row is read from there.
    const auto powderRow = GrenadeXmlUtild::createPowderByIndex(2);
    EXPECT_EQ(proxy->powder->lv, 2u);
    EXPECT_EQ(proxy->powder->hurt, powderRow->hurt) << "the table's row";
    EXPECT_EQ(proxy->powder->maxExp, powderRow->maxExp);
    EXPECT_EQ(proxy->powder->addEffectArr.size(), powderRow->addEffectArr.size());
    EXPECT_EQ(proxy->powder->currentExp, 120u);
    EXPECT_EQ(proxy->powder->totalPoint, 4321u);
    EXPECT_EQ(proxy->shell->lv, 3u);
    EXPECT_EQ(proxy->shell->probability, GrenadeXmlUtild::createShellByIndex(3)->probability);
    EXPECT_EQ(proxy->shell->currentExp, 45u);
    EXPECT_EQ(proxy->leftMineTime, 5u);
    EXPECT_EQ(proxy->leftBuyMiningTime, 2u);
    EXPECT_EQ(proxy->buyMineTimeCost, 30u);
    EXPECT_EQ(proxy->rewardPowderLv, 2u) << "fields 9 and 10 are consumed";
    EXPECT_EQ(proxy->rewardPowder, 60u);
    EXPECT_EQ(proxy->getIndex, 1);
    EXPECT_EQ(proxy->upgradeRewardCost, 50);
    EXPECT_EQ(proxy->getMineSouceArr, (std::vector<int32_t>{4, 1, 2, 3}));
    EXPECT_EQ(proxy->mineSouceArr, (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_TRUE(pages.take().empty()) << "the pages are not built";

    // Another arrival replaces everything it carries, with new rows.
    const auto held = proxy->powder;
    buildPages();
    reply(OP_INIT, init({.powderLevel = 2, .lastTarget = -1, .raisePrice = -1}));
    // The held pointer keeps the old row alive, so the new one cannot land at the same address and
    // the inequality really means a new object.
    EXPECT_NE(proxy->powder, held);
    EXPECT_EQ(proxy->powder->currentExp, 0u);
    EXPECT_EQ(proxy->shell->lv, 1u);
    EXPECT_TRUE(proxy->getMineSouceArr.empty()) << "n = 0";
    EXPECT_TRUE(proxy->mineSouceArr.empty());
    EXPECT_EQ(proxy->getIndex, -1);
    EXPECT_EQ(proxy->upgradeRewardCost, -1);
    EXPECT_EQ(pages.take(), (std::vector<std::string>{"mine counts 0", "mine purchases 0"}))
        << "the mining page only; the board's other pages are not redrawn";
    EXPECT_TRUE(trace.lines().empty()) << ::testing::PrintToString(trace.lines());
}

TEST_F(Grenade, AfterTheInitReplyTheGrenadeDotShowsReadinessAndTheHallsDotTheCounts) {
    struct Case {
        int32_t minesLeft, powderExp;
        bool grenadeDot, hallDot;
        Prompt prompt;
    };
    // Powder level 1 needs 200 experience.
    for (const Case& c : {Case{5, 0, false, true, cleared()}, Case{0, 200, true, false, ready(548)},
                          Case{3, 250, true, true, ready(548)}, Case{0, 10, false, false, cleared()}}) {
        // The same board takes all four replies in turn, so the dots must also go out again: the
        // grenade dot is on after the third case and off after the fourth.
        reply(OP_INIT, init({.powderExp = c.powderExp, .minesLeft = c.minesLeft}));
        EXPECT_EQ(bar->grenadeBtn->dotVisible(), c.grenadeDot) << c.minesLeft << " " << c.powderExp;
        EXPECT_EQ(bar->grenadeBtn->isExpect, c.grenadeDot) << c.minesLeft << " " << c.powderExp;
        EXPECT_EQ(hall->miningBtn->dotVisible(), c.hallDot) << c.minesLeft << " " << c.powderExp;
        // Comparing with a list of one also rules out a second prompt for the same reply.
        EXPECT_EQ(sentPrompts(), std::vector<Prompt>{c.prompt}) << c.minesLeft << " " << c.powderExp;
    }

    // With the mining tab closed the counts do not reach the grenade button.
    guide()->openStr = openString({GRENADE_BUTTON});
    // Puts the count back to 0 first, so that what isExpect says afterwards comes from the reply
    // alone.
    bar->grenadeBtn->showCount(0);
    reply(OP_INIT, init({.minesLeft = 4}));
    EXPECT_FALSE(bar->grenadeBtn->isExpect);
    EXPECT_TRUE(hall->miningBtn->dotVisible());
}

TEST_F(Grenade, ThePromptFollowsTheOpenTabsAndReadinessThePowderFirst) {
    // The rows are made by hand and not taken from the table, which allows any pair of experience
    // and maximum, such as 5000 with a maximum of 0.
    auto powder = [](uint32_t exp, uint32_t max) {
        auto row = std::make_shared<GrenadeVO>();
        row->currentExp = exp;
        row->maxExp = max;
        return row;
    };
    auto shell = [](uint32_t exp, uint32_t max) {
        auto row = std::make_shared<GrenadeShellVO>();
        row->currentExp = exp;
        row->maxExp = max;
        return row;
    };
    // The open set decides which lines may prompt and the rows decide which are ready; a prompt
    // needs both for the same line.
    struct Case {
        const char* what;
        std::set<int> open;
        GrenadeVOPtr powder;
        GrenadeShellVOPtr shell;
        Prompt prompt;
    };
    const std::vector<Case> cases = {
        {"both ready", {POWDER_TAB, SHELL_TAB}, powder(200, 200), shell(150, 150), ready(548)},
        {"the powder closed, the shell ready", {SHELL_TAB}, powder(200, 200), shell(150, 150), ready(549)},
        {"the shell ready but closed", {POWDER_TAB}, powder(10, 200), shell(150, 150), cleared()},
        {"experience above the maximum", {POWDER_TAB, SHELL_TAB}, powder(10, 200), shell(900, 150), ready(549)},
        {"a maximum of 0 is never ready", {POWDER_TAB, SHELL_TAB}, powder(5000, 0), shell(5000, 0), cleared()},
        {"one short", {POWDER_TAB, SHELL_TAB}, powder(199, 200), shell(149, 150), cleared()},
        {"no rows yet", {POWDER_TAB, SHELL_TAB}, nullptr, nullptr, cleared()},
        {"all closed", {}, powder(200, 200), shell(150, 150), cleared()},
    };
    for (const Case& c : cases) {
        guide()->openStr = openString(c.open);
        proxy->powder = c.powder;
        proxy->shell = c.shell;
        // Called directly on the rows just placed in the store, without a reply, so the prompt
        // depends on these inputs alone.
        proxy->checkLogo();
        EXPECT_EQ(sentPrompts(), std::vector<Prompt>{c.prompt}) << c.what;
    }
    // With an empty text the ready cases would prove little about the message, and with equal
    // texts they could not tell the powder's prompt from the shell's.
    EXPECT_NE(ready(548).text, "") << "the shipped texts hold both";
    EXPECT_NE(ready(548).text, ready(549).text);
}

TEST_F(Grenade, TheUpgradeReplyReplacesTheLineAndReachesTheBuiltPages) {
    // 200 experience makes level 1 ready, so this reply raises a prompt, which the next line
    // discards.
    reply(OP_INIT, init({.powderExp = 200, .power = 100, .shellExp = 20}));
    sentPrompts();
    // The fields are line, level, experience and power. Level 2 needs 500 and has 0, so the prompt
    // that was up is cleared.
    reply(OP_UPDATE, Fields().shortv(1).intv(2).intv(0).intv(900));
    EXPECT_EQ(proxy->powder->lv, 2u);
    EXPECT_EQ(proxy->powder->maxExp, GrenadeXmlUtild::createPowderByIndex(2)->maxExp);
    EXPECT_EQ(proxy->powder->currentExp, 0u);
    EXPECT_EQ(proxy->powder->totalPoint, 900u);
    EXPECT_TRUE(pages.take().empty()) << "pages that are not built are not asked";
    EXPECT_EQ(sentPrompts(), std::vector<Prompt>{cleared()});

    buildPages();
    // Level 3 needs 1200 and gets exactly that, so this reply brings the ready prompt back.
    reply(OP_UPDATE, Fields().shortv(1).intv(3).intv(1200).intv(950));
    // The order is part of the check: the powder page moves to the new level, then plays its clip,
    // and the shell page takes the new row because its damage depends on the powder's hurt.
    EXPECT_EQ(pages.take(), (std::vector<std::string>{"powder page 3", "powder effect", "shell takes powder 3"}));
    EXPECT_EQ(sentPrompts(), std::vector<Prompt>{ready(548)});

    // Any other line is the shell: no power follows the experience.
    const auto power = proxy->powder->totalPoint;
    // 2 is the shell's number and 7 stands for a value with no line of its own; both must have the
    // same effect.
    for (int16_t line : {2, 7}) {
        reply(OP_UPDATE, Fields().shortv(line).intv(2).intv(400));
        EXPECT_EQ(proxy->shell->lv, 2u) << line;
        EXPECT_EQ(proxy->shell->currentExp, 400u) << line;
        EXPECT_EQ(pages.take(), (std::vector<std::string>{"shell page 2", "shell effect", "powder takes shell 2"}))
            << line;
        // 400 is also the shell's maximum at level 2, but the powder is still ready from the reply
        // before and goes first, so the text stays 548.
        EXPECT_EQ(sentPrompts(), std::vector<Prompt>{ready(548)}) << line;
    }
    // The shell replies carry no power, and the powder's must not be overwritten by them.
    EXPECT_EQ(proxy->powder->totalPoint, power);
    EXPECT_TRUE(trace.lines().empty()) << ::testing::PrintToString(trace.lines());
}

TEST_F(Grenade, TheExperiencePushSetsTheLineAndBringsItsPageBack) {
    // No op 385 has come yet, so there is no row to hold the experience: the push leaves a trace
    // line and sends no prompt.
    reply(OP_EXP, Fields().intv(1).intv(50));
    EXPECT_EQ(trace.count("R_GetGrenadeExpCmd: no powder row before the workshop's state"), 1u);
    EXPECT_TRUE(sentPrompts().empty());

    reply(OP_INIT, init({.powderLevel = 2, .shellLevel = 1}));
    sentPrompts();
    buildPages();
    // The line number takes 32 bits here, while the upgrade reply uses 16. 480 is short of the 500
    // that level 2 needs, so the prompt is a cleared one.
    reply(OP_EXP, Fields().intv(1).intv(480));
    EXPECT_EQ(proxy->powder->currentExp, 480u);
    // The push shows the page of the player's level again without a clip, and the shell page is
    // not asked, since the hurt has not changed.
    EXPECT_EQ(pages.take(), std::vector<std::string>{"powder page 2"});
    EXPECT_EQ(sentPrompts(), std::vector<Prompt>{cleared()});

    reply(OP_EXP, Fields().intv(2).intv(150));  // the shell's level 1 needs 150
    EXPECT_EQ(proxy->shell->currentExp, 150u);
    EXPECT_EQ(proxy->powder->currentExp, 480u);
    EXPECT_EQ(pages.take(), std::vector<std::string>{"shell page 1"});
    // The powder stands at 480 of 500 and the shell at 150 of 150, so the prompt falls to the
    // shell's text.
    EXPECT_EQ(sentPrompts(), std::vector<Prompt>{ready(549)});
}

TEST_F(Grenade, ALevelTheTableLacksGivesARowThatCannotBeRaised) {
    reply(OP_INIT, init({.powderLevel = 99, .powderExp = 5000, .power = 70, .shellLevel = 0, .shellExp = 9000}));
    ASSERT_TRUE(proxy->powder && proxy->shell);
    EXPECT_EQ(proxy->powder->lv, 99u);
    // A maximum of 0 means the level cannot be raised, so 5000 experience does not make it ready.
    // The level sent is kept as it came.
    EXPECT_EQ(proxy->powder->maxExp, 0u);
    EXPECT_EQ(proxy->powder->currentExp, 5000u);
    EXPECT_EQ(proxy->powder->totalPoint, 70u) << "the power is kept";
    EXPECT_EQ(proxy->shell->lv, 0u);
    EXPECT_FALSE(proxy->powderReady());
    EXPECT_FALSE(proxy->shellReady());
    // One notice for powder level 99 and one for shell level 0. They are counted ahead of
    // sentPrompts, which would clear them.
    EXPECT_EQ(prompts->count(EventConst::XML_READ_ERROR_CHAT_ADD.name), 2u) << "the table reader's notices";
    EXPECT_EQ(sentPrompts(), std::vector<Prompt>{cleared()});
}

TEST_F(Grenade, NegativeCountsAreNoneAndLongListsAreCut) {
    // The counts are signed on the wire and unsigned in the store. Without the floor at 0, -3
    // would wrap to 4294967293 and light the hall's dot.
    InitBody body{.minesLeft = -3, .purchasesLeft = -1};
    // Twenty entries a list, above the limit of 16. The sources start at 100, so an entry from the
    // wrong list is easy to tell.
    for (int32_t i = 0; i < 20; ++i) {
        body.targets.push_back(i);
        body.sources.push_back(100 + i);
    }
    reply(OP_INIT, init(body));
    EXPECT_EQ(proxy->leftMineTime, 0u);
    EXPECT_EQ(proxy->leftBuyMiningTime, 0u);
    EXPECT_FALSE(hall->miningBtn->dotVisible());
    ASSERT_EQ(proxy->getMineSouceArr.size(), 16u);
    ASSERT_EQ(proxy->mineSouceArr.size(), 16u);
    // The first 16 are kept, 0 to 15, and the last four dropped.
    EXPECT_EQ(proxy->getMineSouceArr.back(), 15);
    // The dropped targets must still be read: a reader that stopped after 16 would take the
    // seventeenth target, 16, as the first source.
    EXPECT_EQ(proxy->mineSouceArr.front(), 100) << "the sources are read after all the targets";
    EXPECT_EQ(trace.count("grenade.maxMineSources"), 1u);
    reply(OP_INIT, init(body));
    EXPECT_EQ(trace.count("grenade.maxMineSources"), 1u) << "one line a flood";

    // A negative count reads no list.
    Fields negative;
    // Five integers here and nine below make the fourteen fixed fields, then -4 stands as the
    // number of targets and the body ends.
    negative.intv(1).intv(0).intv(0).intv(1).intv(0);
    for (int i = 0; i < 9; ++i) negative.intv(0);
    negative.intv(-4);
    reply(OP_INIT, negative);
    EXPECT_TRUE(proxy->getMineSouceArr.empty());
    // Nothing follows the count, so an attempt to read even one entry would have been reported as
    // a body that ends early.
    EXPECT_EQ(trace.count("ends early"), 0u);
}

TEST_F(Grenade, AShortBodyChangesNothing) {
    // The starting values differ from those in the bodies below, so a field written from a cut
    // body would show up against 7, 1 or 2.
    reply(OP_INIT, init({.powderLevel = 2, .powderExp = 7, .minesLeft = 1, .targets = {1}, .sources = {2}}));
    buildPages();
    pages.take();
    sentPrompts();
    const auto powder = proxy->powder;
    const auto shell = proxy->shell;
    // A complete, valid body for its op. It is sent only in shortened form, since the loop over
    // cut stops one byte before the end.
    struct Case {
        uint16_t op;
        nettest::Bytes whole;
    };
    for (const Case& c :
         {Case{OP_INIT, init({.powderLevel = 3, .minesLeft = 9, .targets = {5}, .sources = {6}})},
          Case{OP_UPDATE, Fields().shortv(1).intv(3).intv(0).intv(900)},
          Case{OP_UPDATE, Fields().shortv(2).intv(3).intv(0)}, Case{OP_EXP, Fields().intv(1).intv(300)}}) {
        // Goes through the lengths from the empty body up to one byte short: the experience push
        // has 8 bytes, so it is tried with 0 to 7.
        for (size_t cut = 0; cut < c.whole.size(); ++cut) {
            // Cleared for each cut, so the count of 1 below belongs to this reply alone.
            trace.clear();
            reply(c.op, nettest::Bytes(c.whole.begin(), c.whole.begin() + long(cut)));
            // Compares pointers: a reply that built a new row before noticing the missing bytes
            // would fail here.
            EXPECT_EQ(proxy->powder, powder) << c.op << " cut at " << cut;
            EXPECT_EQ(proxy->shell, shell) << c.op << " cut at " << cut;
            // The pointer check cannot see a row changed in place, so the experience is compared
            // too; op 1048 writes to the row that is already there.
            EXPECT_EQ(proxy->powder->currentExp, 7u) << c.op << " cut at " << cut;
            EXPECT_EQ(proxy->leftMineTime, 1u) << c.op << " cut at " << cut;
            EXPECT_EQ(proxy->mineSouceArr, std::vector<int32_t>{2}) << c.op << " cut at " << cut;
            EXPECT_TRUE(pages.take().empty()) << c.op << " cut at " << cut;
            EXPECT_TRUE(sentPrompts().empty()) << c.op << " cut at " << cut;
            EXPECT_EQ(trace.count("ends early"), 1u) << c.op << " cut at " << cut;
        }
    }
}

// The shipped level tables: levels from 1 without a gap, every level but
// the top one raisable (maxExp above 0) and the top one not, damage that
// grows with the powder's level and shell shares of the powder damage
// that grow and stay below the whole.
TEST_F(Grenade, TheShippedLevelTablesEndInOneLevelThatCannotBeRaised) {
    const uint32_t powders = uint32_t(GrenadeXmlUtild::getPowderLength());
    const uint32_t shells = uint32_t(GrenadeXmlUtild::getShellLength());
    // With at least two levels there is one that can be raised below the top, and the comparisons
    // with the level before are sure to run.
    ASSERT_GE(powders, 2u);
    ASSERT_GE(shells, 2u);
    for (uint32_t lv = 1; lv <= powders; ++lv) {
        const auto row = GrenadeXmlUtild::createPowderByIndex(lv);
        ASSERT_TRUE(row) << lv;
        EXPECT_EQ(row->lv, lv);
        // Tests both directions at once: the top level must have a maximum of 0, and a lower level
        // must not.
        EXPECT_EQ(row->maxExp == 0, lv == powders) << lv;
        EXPECT_LE(row->addEffectArr.size(), 4u) << lv;
        if (lv > 1) {
            EXPECT_GT(row->hurt, GrenadeXmlUtild::createPowderByIndex(lv - 1)->hurt) << lv;
        }
    }
    for (uint32_t lv = 1; lv <= shells; ++lv) {
        const auto row = GrenadeXmlUtild::createShellByIndex(lv);
        ASSERT_TRUE(row) << lv;
        EXPECT_EQ(row->lv, lv);
        EXPECT_EQ(row->maxExp == 0, lv == shells) << lv;
        // The rate counts ten-thousandths of the powder's hurt, so 5000 means half and a value
        // above 10000 would give more than the whole.
        EXPECT_LE(row->probability, 10000u) << lv;
        // Level 1 has nothing before it, and asking for shell level 0 would raise the very notice
        // that the last check rules out.
        if (lv > 1) {
            EXPECT_GT(row->probability, GrenadeXmlUtild::createShellByIndex(lv - 1)->probability) << lv;
        }
    }
    // No lookup above may have missed its level. The notes are not cleared in this test, so the
    // count covers all of them.
    EXPECT_EQ(prompts->count(EventConst::XML_READ_ERROR_CHAT_ADD.name), 0u);
}

}  // namespace hud
