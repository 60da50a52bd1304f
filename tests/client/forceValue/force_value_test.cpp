// The combat power store, its three pushes and the combat power board over
// a recording connection with the HUD built: op 482 (317 + 4 n bytes) and
// op 483 (16 + 12 n + 4 m bytes) from byte fixtures, the tree, the
// improvable flags and the cached open test, the player panel's total;
// op 281's nine figures reaching the stores and the built boards; the board
// on the display tree (rows, markers, expansion, child rows) and its jump
// table with the captured "SHOW_UI" bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"
#include "GameMvc/Proxy/Mount/MountProxy.h"
#include "GameMvc/Proxy/department/GrenadeProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/forceValue/ForceValuePrxoy.h"
#include "GameMvc/Proxy/potential/PotentialProxy.h"
#include "GameMvc/Proxy/zippo/ZippoProxy.h"
#include "SkinCheck.h"
#include "TraceCapture.h"
#include "VO/zippo/ZippoVO.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/bitmap/BitmapText.h"
#include "view/ToolTip/TipText.h"
#include "view/forceValue/ForceValueVListCell.h"
#include "view/main/SelfInfoComponent.h"

namespace hud {
namespace {

// Drives the combat power code from the wire to the screen: tree(), show() and update() assemble
// bodies, reply() delivers them, and advance() lets them take effect before the store, the player
// panel or the board is read. ForceValuePrxoy holds the records that the tests and the board's
// rows both look at. Op 482 replaces those record objects, whereas op 483 writes into them, so
// pointers and the isOpen state survive only the latter. The fixture sends no tree itself, so a
// test that needs records pushes op 482 first, and does so before it opens the board.
// Notifications gather in screens->notes, which is cleared before a jump is counted.
constexpr uint16_t OP_SHOW = 482, OP_UPDATE = 483, OP_REFRESH = 281;

// The members stand in the wire order of op 482. An upper of 0 marks a top row; op 483 does not
// carry that member.
struct Rec {
    int32_t type, value, level, upper;
};

// 19 records: the top rows 1..9, 12, 13, 15, 17, 18, 19, the children 20
// and 21 of 2, 41 and 42 of 15.
std::vector<Rec> tree() {
    // The order matters: parents come before their children, and the tests address records by
    // index (11 is type 15, 17 is type 41). Values follow from the type, 700 for type 7 and 4101
    // for type 41, so a mixed-up record shows at once.
    std::vector<Rec> r;
    for (int32_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 15, 17, 18, 19}) r.push_back({t, t * 100, 1, 0});
    r.push_back({20, 2001, 1, 2});
    r.push_back({21, 2101, 1, 2});
    r.push_back({41, 4101, 2, 15});
    r.push_back({42, 4201, 3, 15});
    return r;
}

// The record count is not written, so the body fits the reader only with the full 19 records: 1 +
// 19 * 16 + 12 = 317 bytes, then 4 for each improvable type.
nettest::Bytes show(bool silent, const std::vector<Rec>& recs, int32_t total, int32_t grade,
                    const std::vector<int32_t>& improvable) {
    Fields f;
    f.byte(silent ? 1 : 0);
    for (const Rec& r : recs) f.intv(r.type).intv(r.value).intv(r.level).intv(r.upper);
    f.intv(total).intv(grade).intv(int32_t(improvable.size()));
    for (int32_t t : improvable) f.intv(t);
    return f;
}

// Unlike the tree, the changes are preceded by their count, and upper is left out: 4 + 12 n + 12 +
// 4 m bytes. Whatever a test puts in Rec::upper here never reaches the wire.
nettest::Bytes update(const std::vector<Rec>& changes, int32_t total, int32_t grade,
                      const std::vector<int32_t>& improvable) {
    Fields f;
    f.intv(int32_t(changes.size()));
    for (const Rec& r : changes) f.intv(r.type).intv(r.value).intv(r.level);
    f.intv(total).intv(grade).intv(int32_t(improvable.size()));
    for (int32_t t : improvable) f.intv(t);
    return f;
}

class ForceValue : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // Registered before any test opens the board, whose skins are looked up under this name.
        rt::registerSkinLibrary("forceValueSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/forceValueSwf.xml"));
        showHud();
        enterGame(openString(open_));
        proxy = rt::find<ForceValuePrxoy>();
        ASSERT_TRUE(proxy);
        requests();
    }
    std::string panel() { return hud()->selfInfoComponent->forceValueText()->text(); }
    // Opens the board the way the client does, through the notification, and then gives it time to
    // reach the stage. The EXPECT in here does not stop the test, so callers have to assert the
    // returned pointer before using it.
    std::shared_ptr<ForceValueBoardMediator> openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::FORCE_VALUE_BOARD_CONST));
        advance(100);
        auto board = rt::find<ForceValueBoardMediator>();
        EXPECT_TRUE(board && board->isStage());
        return board;
    }
    // Keeps the list order, so comparisons with the result check the sorting as well as the
    // content.
    static std::vector<int32_t> types(const std::vector<ForceValueVOPtr>& list) {
        std::vector<int32_t> out;
        for (const auto& r : list) out.push_back(r->type);
        return out;
    }
    // Open indexes 3 to 15: every top row of the tree and the child 41 (7);
    // the child 42 (37) stays closed.
    std::set<int> open_ = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::shared_ptr<ForceValuePrxoy> proxy;
};

TEST_F(ForceValue, TheLibraryHoldsThePartsTheBoardAndItsRowsUse) {
    EXPECT_TRUE(skincheck::hasChildren("forceValueSwf", "forceValueBoardSkin",
                                       {"levelMc:clip", "totalText:text", "listSp.boarder"}));
    EXPECT_TRUE(skincheck::hasChildren("forceValueSwf", "ForceValueListCell",
                                       {"hitSp", "levelUpBtn", "openBtn", "closeBtn", "openSp:clip", "closeSp:clip",
                                        "showUpgrideSp", "nameText:text", "valueText:text"}));
    EXPECT_TRUE(skincheck::hasChildren("forceValueSwf", "ForceValueChildCell",
                                       {"levelUpBtn", "bgMc:clip", "nameText:text", "valueText:text"}));
}

TEST_F(ForceValue, TheWholeTreeArrivesInThreeHundredSeventeenBytesPlusItsImprovableTypes) {
    // The improvable list mixes a child (42), a top row (3) and a type without a record (999),
    // which must pass without effect.
    const auto body = show(false, tree(), 123456, 3, {42, 3, 999});
    EXPECT_EQ(body.size(), 317u + 4 * 3);
    reply(OP_SHOW, body);
    advance(10);
    EXPECT_EQ(proxy->totalValue, 123456);
    EXPECT_EQ(proxy->totalLevel, 3);
    // Of the 19 records, the four with a parent have left the top list, and 15 remain in the order
    // they were sent.
    EXPECT_EQ(types(proxy->forceValueList), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 15, 17, 18, 19}));
    // The lookup by type reaches children as well as top rows; 42 below is found through its
    // parent 15.
    auto energy = proxy->getForceValueByType(15);
    ASSERT_TRUE(energy);
    EXPECT_EQ(types(energy->childs), (std::vector<int32_t>{41, 42}));
    auto gene = proxy->getForceValueByType(42);
    ASSERT_TRUE(gene);
    EXPECT_EQ(gene->name, "基因改造") << "from the table";
    EXPECT_EQ(gene->value, 4201);
    EXPECT_EQ(gene->level, 3);
    EXPECT_EQ(gene->upperType, 15);
    EXPECT_TRUE(gene->hasOpBtn) << "a child's flag";
    EXPECT_TRUE(proxy->getForceValueByType(3)->hasOpBtn);
    // The flag marks exactly the named record: neither the sibling 41 nor the parent 15 inherits
    // it from 42.
    EXPECT_FALSE(proxy->getForceValueByType(41)->hasOpBtn);
    EXPECT_FALSE(energy->hasOpBtn);
    EXPECT_EQ(panel(), "123456");

    // A silent tree leaves the panel; a new tree drops the old records and their states.
    energy->isOpen = true;
    reply(OP_SHOW, show(true, tree(), 999, 4, {}));
    advance(10);
    // The silent byte holds back only the panel; the store still takes the new total.
    EXPECT_EQ(proxy->totalValue, 999);
    EXPECT_EQ(panel(), "123456");
    // The test still owns the old record through energy, so its address cannot be reused and a
    // different pointer really means a new object.
    EXPECT_NE(proxy->getForceValueByType(15), energy);
    EXPECT_FALSE(proxy->getForceValueByType(15)->isOpen);
    EXPECT_FALSE(proxy->getForceValueByType(42)->hasOpBtn);

    // A short body changes nothing.
    auto shortBody = show(false, tree(), 5, 5, {});
    // 200 bytes end inside the thirteenth record (1 + 12 * 16 = 193). Twelve whole records were
    // readable, yet neither they nor the total may reach the store, so the body has to be read to
    // its end before anything is replaced.
    shortBody.resize(200);
    reply(OP_SHOW, shortBody);
    advance(10);
    EXPECT_EQ(proxy->totalValue, 999);
    EXPECT_EQ(proxy->forceValueList.size(), 15u);
}

TEST_F(ForceValue, AChildBeforeItsParentStaysAtTheTopAndATypeWithoutARowIsDropped) {
    // Must exist before the reply, since the line about the stray category is written while the
    // body is handled.
    testsupport::TraceCapture trace;
    auto recs = tree();
    std::swap(recs[11], recs[17]);  // 41 before its parent 15
    recs[0] = {77, 1, 1, 0};        // no row of type 77
    reply(OP_SHOW, show(false, recs, 1, 1, {77}));
    advance(10);
    EXPECT_FALSE(proxy->getForceValueByType(77));
    auto stray = proxy->getForceValueByType(41);
    ASSERT_TRUE(stray);
    // Type 1 was overwritten by 77, and 77 was dropped, so the list now begins with 2.
    EXPECT_EQ(types(proxy->forceValueList).front(), 2);
    EXPECT_NE(std::find(proxy->forceValueList.begin(), proxy->forceValueList.end(), stray),
              proxy->forceValueList.end());
    // The parent 15 now arrives at index 17, still ahead of 42 at index 18, so only 42 finds it.
    // 41 was read at index 11 and is not attached afterwards.
    EXPECT_EQ(types(proxy->getForceValueByType(15)->childs), (std::vector<int32_t>{42}));
    EXPECT_TRUE(trace.contains("the category 41 names the parent 15")) << trace.text();
}

TEST_F(ForceValue, TheSearchLooksAtTheListFirstThenDepthFirst) {
    // Builds bare records by hand; the search under test is static and takes its list as an
    // argument, so the store is not involved.
    auto make = [](int32_t type, int32_t value) {
        auto vo = std::make_shared<ForceValueVO>();
        vo->type = type;
        vo->value = value;
        return vo;
    };
    // Two records share type 5 and differ in value: 10 lies two levels below a, 20 one level below
    // b. Which one is returned tells the search order.
    auto a = make(1, 1), b = make(2, 2), deep = make(5, 10), shallow = make(5, 20), leaf = make(9, 3);
    a->childs = {make(3, 3)};
    a->childs[0]->childs = {deep};
    b->childs = {shallow, leaf};
    // Neither a nor b matches, so the whole branch of a is searched before b, and the deeper
    // record wins over the shallower one.
    EXPECT_EQ(ForceValuePrxoy::getForceValueFormListByType({a, b}, 5), deep) << "depth first in list order";
    // Here a match stands in the list itself and wins, although a comes earlier and holds a match
    // further down.
    EXPECT_EQ(ForceValuePrxoy::getForceValueFormListByType({a, shallow}, 5), shallow) << "the list itself first";
    EXPECT_FALSE(ForceValuePrxoy::getForceValueFormListByType({a, b}, 4));
    EXPECT_TRUE(proxy->getSystemOpenForceValueList().empty()) << "no tree yet";
}

TEST_F(ForceValue, TheOpenTestIsCachedOnceItPasses) {
    reply(OP_SHOW, show(false, tree(), 1, 1, {}));
    advance(10);
    // Open indexes 0 (types 1, 2) always; 13 (type 15) open; 14 and 15 (18, 19) open too.
    guide()->openStr = openString({3});
    // This call is what fills the cache: type 3 passes on index 3 and is remembered, while types 1
    // and 2 need no opening.
    EXPECT_EQ(types(proxy->getSystemOpenForceValueList()), (std::vector<int32_t>{1, 2, 3}));
    guide()->openStr = "1111";
    EXPECT_EQ(types(proxy->getSystemOpenForceValueList()), (std::vector<int32_t>{1, 2, 3}))
        << "index 3 passed once and stays; 5 and beyond lie past the string";
    guide()->openStr = openString({5, 13});
    // Type 3 stays although index 3 is no longer in the string. A refusal is not remembered: 4 and
    // 15 failed in the earlier calls and appear once indexes 5 and 13 open.
    EXPECT_EQ(types(proxy->getSystemOpenForceValueList()), (std::vector<int32_t>{1, 2, 3, 4, 15}));
}

TEST_F(ForceValue, TheUpdateWritesInPlaceAndSetsTheFlagsOfTheTopTwoLevels) {
    reply(OP_SHOW, show(true, tree(), 1, 1, {3, 42}));
    advance(10);
    auto energy = proxy->getForceValueByType(15);
    energy->isOpen = true;
    // The unknown 88 stands between two known types on purpose: its 12 bytes must still be
    // consumed, or the record of type 3 would be read from the wrong place.
    const auto body = update({{42, 5000, 4, 0}, {88, 1, 1, 0}, {3, 333, 2, 0}}, 7000, 5, {41});
    EXPECT_EQ(body.size(), 16u + 12 * 3 + 4 * 1);
    reply(OP_UPDATE, body);
    advance(10);
    EXPECT_EQ(proxy->getForceValueByType(42)->value, 5000) << "the unknown 88 is skipped, the rest applied";
    EXPECT_EQ(proxy->getForceValueByType(42)->level, 4);
    EXPECT_EQ(proxy->getForceValueByType(3)->value, 333);
    EXPECT_EQ(proxy->getForceValueByType(15), energy) << "in place";
    EXPECT_TRUE(energy->isOpen);
    EXPECT_TRUE(proxy->getForceValueByType(41)->hasOpBtn);
    // The list of the update replaces the earlier flags and does not add to them: 42 and 3 were
    // set by the tree and are cleared because only 41 is named now.
    EXPECT_FALSE(proxy->getForceValueByType(42)->hasOpBtn);
    EXPECT_FALSE(proxy->getForceValueByType(3)->hasOpBtn);
    EXPECT_EQ(proxy->totalValue, 7000);
    EXPECT_EQ(panel(), "7000") << "always shown";

    // With no changes and no improvable types the body still carries the totals, and the empty
    // list must clear the flag left on 41.
    reply(OP_UPDATE, update({}, 1234567, 6, {}));
    advance(10);
    // Top rows and their children are the two levels this tree has, so the nested loops visit each
    // record.
    for (const auto& top : proxy->forceValueList) {
        EXPECT_FALSE(top->hasOpBtn) << top->type;
        for (const auto& child : top->childs) EXPECT_FALSE(child->hasOpBtn) << child->type;
    }
    // 1234567 / 10000 is 123.4567 and the fraction is cut. 123456 was shown in full in an earlier
    // test, so the short form starts somewhere above that.
    EXPECT_EQ(panel(), "123w");
}

TEST_F(ForceValue, TheBoardFiguresReachTheirStoresAndOnlyTheBuiltBoards) {
    auto tech = rt::find<TechnologyProxy>();
    auto potential = rt::find<PotentialProxy>();
    auto mount = rt::find<MountProxy>();
    auto grenade = rt::find<GrenadeProxy>();
    auto zippo = rt::find<ZippoProxy>();
    ASSERT_TRUE(tech && potential && mount && grenade && zippo);
    tech->battlePower = 11;
    potential->battlePower = 12;
    // Counts the mount notification from outside. The facade is a shared instance, so the log has
    // to be removed by its name at the end, or it would stay registered for later tests.
    auto changes = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::MOUNT_FORCE_CHANGE}, "MountSpy");
    rt::Facade::getInstance().registerMediator(changes);
    // Nine 32-bit figures make 36 bytes. The sixth and seventh go to the mount, the eighth to the
    // grenade and the ninth to the lighter row; distinct values expose a swapped position.
    const nettest::Bytes body =
        Fields().intv(100).intv(200).intv(3).intv(4).intv(5).intv(600).intv(700).intv(800).intv(900);
    EXPECT_EQ(body.size(), 36u);
    reply(OP_REFRESH, body);
    advance(10);
    EXPECT_EQ(tech->battlePower, 11) << "the energy tab was never built";
    EXPECT_EQ(potential->battlePower, 12);
    EXPECT_EQ(mount->mountTotalForceValue, 600) << "always stored";
    EXPECT_EQ(mount->nextMountTotalForceValue, 700);
    EXPECT_EQ(changes->count(EventConst::MOUNT_FORCE_CHANGE.name), 1u);
    EXPECT_FALSE(grenade->powder) << "no powder row: nothing written";

    // With a target row in place, the same body now has somewhere to write its last two figures.
    grenade->powder = std::make_shared<GrenadeVO>();
    zippo->currentZippo = std::make_shared<ZippoVO>();
    reply(OP_REFRESH, body);
    advance(10);
    EXPECT_EQ(grenade->powder->totalPoint, 800u);
    EXPECT_EQ(zippo->currentZippo->totalPoint, 900);
    EXPECT_EQ(changes->count(EventConst::MOUNT_FORCE_CHANGE.name), 2u) << "every time";

    // A short body keeps what came before the end.
    reply(OP_REFRESH, Fields().intv(1).intv(2).intv(3).intv(4).intv(5).intv(61));
    advance(10);
    // Six figures arrived, so the sixth is stored and the seventh keeps its 700. Figures are
    // applied as they are read, unlike the tree, which is taken whole or not at all.
    EXPECT_EQ(mount->mountTotalForceValue, 61);
    EXPECT_EQ(mount->nextMountTotalForceValue, 700);
    rt::Facade::getInstance().removeMediator("MountSpy");
}

TEST_F(ForceValue, TheBoardShowsTheOpenCategoriesAndExpandsARow) {
    // 42 is a child and 7 a leaf row, so both ways of marking a row as improvable are on the
    // board.
    reply(OP_SHOW, show(true, tree(), 15840, 2, {42, 7}));
    advance(10);
    auto board = openBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), ClientText::get(4950));
    EXPECT_EQ(board->totalText->text(), "15840");
    EXPECT_EQ(board->levelMc->currentFrame(), 2);
    EXPECT_FALSE(board->needUpdata);
    auto rows = board->rows();
    std::vector<int32_t> shown;
    for (const auto& r : rows) shown.push_back(r->vo()->type);
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 15, 17, 18, 19}));
    ASSERT_EQ(board->firstCell(), rows.front());

    // Looks the row up afresh on each call, because a push may change the rows; an unknown type
    // gives null, which the caller must check.
    auto rowOf = [&](int32_t type) {
        for (const auto& r : board->rows())
            if (r->vo()->type == type) return r;
        return std::shared_ptr<ForceValueVListCell>();
    };
    auto energy = rowOf(15);
    ASSERT_TRUE(energy);
    EXPECT_TRUE(energy->hasOpenChildren());
    EXPECT_TRUE(energy->openBtn->visible());
    EXPECT_FALSE(energy->closeBtn->visible());
    // The mark comes from 42, whose own index 37 is closed: the hint follows the flag of the
    // child, not whether the child can be shown.
    EXPECT_TRUE(energy->levelUpBtn->visible()) << "a collapsed row with an improvable child";
    EXPECT_TRUE(energy->flickers());
    EXPECT_EQ(TipText::get(*energy->hitSp), ClientText::get(4951));
    EXPECT_FALSE(energy->showUpgrideSp->visible());

    // Taken before the tap, since the row of 17 follows directly after 15 and must move down once
    // the children take up room.
    const double below = rowOf(17)->y();
    energy->tap(energy->nameText.get());
    EXPECT_TRUE(energy->vo()->isOpen);
    EXPECT_TRUE(energy->closeBtn->visible());
    EXPECT_FALSE(energy->levelUpBtn->visible());
    auto children = energy->shownChildren();
    ASSERT_EQ(children.size(), 1u) << "41 (open index 7) shows; 42 (37) is closed";
    EXPECT_EQ(children[0]->vo()->type, 41);
    EXPECT_DOUBLE_EQ(children[0]->y(), ForceValueVListCell::CHILD_GAP);
    EXPECT_GT(rowOf(17)->y(), below) << "the list re-stacks";
    // Opening the board was itself a SHOW_UI, so the log is emptied for the count below to hold
    // the jump alone.
    screens->notes.clear();
    rt::MouseEvent click(rt::MouseEvent::CLICK);  // on the child row's background (the row lies below the view)
    children[0]->bgMc->dispatchEvent(click);
    advance(20);
    const auto jumps = screens->bodies(EventConst::SHOW_UI);
    ASSERT_EQ(jumps.size(), 1u) << "a tap on the child row jumps";
    EXPECT_EQ(jumps[0].uiConst, &GameConst::TECHNOLOGY_CONST);
    // The child row lies inside the parent row. If its click also counted as a tap on the parent,
    // the row would collapse under the player.
    EXPECT_TRUE(energy->vo()->isOpen) << "and leaves the row expanded";

    // Leaf rows: improvable or not, no expand markers.
    auto grenadeRow = rowOf(7);
    EXPECT_FALSE(grenadeRow->hasOpenChildren());
    EXPECT_TRUE(grenadeRow->showUpgrideSp->visible());
    EXPECT_TRUE(grenadeRow->levelUpBtn->visible());
    EXPECT_FALSE(grenadeRow->closeSp->visible());
    // Type 8 is not in the improvable list, so it shows the plain marker that the improvable row 7
    // hides.
    auto plain = rowOf(8);
    EXPECT_FALSE(plain->levelUpBtn->visible());
    EXPECT_TRUE(plain->closeSp->visible());

    // An update keeps the expansion; a new tree collapses every row again.
    reply(OP_UPDATE, update({{41, 9, 1, 0}}, 15840, 2, {41}));
    advance(10);
    // Fetched again after the push, so the checks read the row the board shows now.
    energy = rowOf(15);
    ASSERT_EQ(energy->shownChildren().size(), 1u);
    EXPECT_EQ(energy->shownChildren()[0]->valueText->text(), "9");
    EXPECT_NE(energy->shownChildren()[0]->nameText->htmlText().find("ff0000"), std::string::npos) << "improvable";
    reply(OP_SHOW, show(true, tree(), 1, 0, {}));
    advance(10);
    // The new tree brought fresh records with isOpen unset, and the row takes its state from the
    // record.
    EXPECT_FALSE(rowOf(15)->childrenShown());
    EXPECT_EQ(board->levelMc->currentFrame(), 1) << "a grade below 1 shows frame 1";
}

TEST_F(ForceValue, TapsJumpToTheBoardThatRaisesTheCategory) {
    // The tree lacks several of the types tried below, such as 10, 22 and 51; quickOpen() needs
    // only the jump table, not a record.
    reply(OP_SHOW, show(true, tree(), 1, 1, {}));
    advance(10);
    auto board = openBoard();
    ASSERT_TRUE(board);
    screens->notes.clear();
    testsupport::TraceCapture trace;
    // An empty event stands for a jump without a tab to select, and placed for a board that is
    // given its own y.
    struct Case {
        int32_t type;
        const BoardDescriptor* board;
        std::string event;
        int32_t tab;
        bool placed;
    };
    // Tab indexes have to be listed one by one because they do not follow the type numbers: 61, 62
    // and 63 lead to tabs 1, 3 and 2.
    const std::vector<Case> cases = {
        {7, &GameConst::GRENADE_CONST, "", 0, false},
        {10, &GameConst::ZIPPO_CONST, "ZIPPO_TABBAR_SELECTEDINDEX", 1, false},
        {11, &GameConst::HOMETOWN_CONST, "SET_HOMETOWN_TABBAR_SELECTEDINDEX", 2, true},
        {12, &GameConst::HOMETOWN_CONST, "SET_HOMETOWN_TABBAR_SELECTEDINDEX", 1, true},
        {20, &GameConst::EQUIPMENT_CONST, "EQUIPMENT_TABBAR_SELECTEDINDEX", 0, false},
        {21, &GameConst::EQUIPMENT_CONST, "EQUIPMENT_TABBAR_SELECTEDINDEX", 1, false},
        {22, &GameConst::EQUIPMENT_CONST, "EQUIPMENT_TABBAR_SELECTEDINDEX", 3, false},
        {41, &GameConst::TECHNOLOGY_CONST, "TECHNOLOGY_TABBAR_SELECTEDINDEX", 0, false},
        {42, &GameConst::TECHNOLOGY_CONST, "TECHNOLOGY_TABBAR_SELECTEDINDEX", 1, false},
        {51, &GameConst::POKER_CONST, "POKER_TABBAR_SELECTEDINDEX", 0, false},
        {52, &GameConst::POKER_CONST, "POKER_TABBAR_SELECTEDINDEX", 1, false},
        {61, &GameConst::MOUNT_CONST, "MOUNT_TABBAR_SELECTEDINDEX", 1, false},
        {62, &GameConst::MOUNT_CONST, "MOUNT_TABBAR_SELECTEDINDEX", 3, false},
        {63, &GameConst::MOUNT_CONST, "MOUNT_TABBAR_SELECTEDINDEX", 2, false},
    };
    // Catches a table entry that was added without a case here; the loop alone would not notice
    // it.
    EXPECT_EQ(ForceValueBoardMediator::jumpTable().size(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        board->quickOpen(c.type);
        const auto shows = screens->bodies(EventConst::SHOW_UI);
        // Emptied in every round, after the copy in shows is taken, so that the size check counts
        // the current jump only.
        screens->notes.clear();
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].uiConst, c.board);
        EXPECT_EQ(shows[0].event, c.event);
        if (!c.event.empty()) {
            ASSERT_TRUE(shows[0].param);
            const int32_t* tab = shows[0].param->template as<int32_t>();
            // Guards the dereference below in case the parameter holds another type.
            ASSERT_TRUE(tab);
            EXPECT_EQ(*tab, c.tab);
        }
        EXPECT_EQ(shows[0].autoRemove, std::optional<bool>(false));
        // Integer division: 480 - 445 = 35, and 35 / 2 gives 17, not 17.5. The conversion to
        // double happens afterwards.
        if (c.placed) EXPECT_EQ(shows[0].y, std::optional<double>((480 - 445) / 2));
        else EXPECT_FALSE(shows[0].y);
    }
    EXPECT_FALSE(trace.contains("SHOW_UI: the board CollectionPokerMediator is not in the client yet"))
        << "the card album is a board of the client";
    // 8 is a category of the tree without a jump, 99 no category at all; both must end silently.
    board->quickOpen(8);
    board->quickOpen(99);
    EXPECT_TRUE(screens->bodies(EventConst::SHOW_UI).empty()) << "outside the table: nothing";

    // A tap on a leaf row asks for its board through the notification.
    board->rows().front()->tap(nullptr);  // type 1: not in the table
    // Types 1 to 9 lead the list, so index 6 is type 7; the assertion guards against a changed
    // order.
    auto grenadeRow = board->rows()[6];
    ASSERT_EQ(grenadeRow->vo()->type, 7);
    grenadeRow->tap(grenadeRow->nameText.get());
    const auto shows = screens->bodies(EventConst::SHOW_UI);
    // One note for two taps: the tap on type 1 before it added nothing.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].uiConst, &GameConst::GRENADE_CONST);
}

}  // namespace
}  // namespace hud
