// The corps board's activities page on the display tree: the fortune and
// its bar, the tiles by open level and what their taps send, the donation
// against the bag and the mall, the gain preview and the VIP gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorpsBytes.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsActivitieViewMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/mall/MallItemVo.h"
#include "WireFixture.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsActivitieView.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

using namespace corpstest;
using hud::Sent;

// Opens the corps window on its activities tab from hand-built server replies, then compares the
// page's widgets with the requests and notes that follow. The 307 reply with the bag goes in
// before openPage, which feeds the corps reply, shows the window, switches the tab and drains what
// that sent. Each later step sends a note or taps, lets the fake clock run 20 ms and reads the
// page again. The own general, the proxy's corps and the recorded notes are shared state, so a
// check that counts notes clears them first.
constexpr int ITEM = 110000001;  // a mall goods

class CorpsActivities : public hud::WireTest {
protected:
    // Leaves a HUD with the corps skins loaded and an own general whose name matches a member in
    // openPage's corps body. The page itself is not open yet.
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("corpsSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/corpsSwf.xml"));
        showHud();
        me = rt::find<GeneralInfosProxy>()->selfGeneral();
        coreOf(*me).name = "Me";
        // The level sits exactly on the configured gate, so the donation panel starts out visible.
        // TheVipGateShowsThePanelOrItsMark goes one below it.
        coreOf(*me).vipLevel = GameConfigUtild::corpsContributeVipLevel();
        buys = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::MALL_ITEM_BUY},
                                                           "CorpsActivitiesNotes");
        rt::Facade::getInstance().registerMediator(buys);
    }
    // The 20 ms give the handlers and the redraw time to run, so the caller can check the result
    // on the next line.
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // Sends a bag reply with a single stack of ITEM. The count goes out as a 16-bit field, so it
    // must stay within 32767 or it would wrap.
    void bag(int count) {
        Fields f;
        f.intv(48).shortv(1).byte(1).intv(ITEM).intv(501).shortv(int16_t(count)).byte(0).intv(-2).shortv(0);
        feed(307, f);
    }
    // In a corps of that level, on the activities page.
    void openPage(int level = 5, int maxFortune = 10000) {
        Corps c;
        c.level = level;
        c.fortune = 1234;
        c.maxFortune = maxFortune;
        // The own row carries 800 and the other 5000, so a page that read the wrong member would
        // fail the check of gongxianText. "Me" has to equal the general's name from SetUp.
        c.members = {{"Me", 1, 1, 800}, {"Boss", 1, 0, 5000}};
        feed(2055, ownCorps(1, ITEM, c));
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CORPS_CONST));
        advance(100);
        // The tab change goes out after the window had 100 ms to open, and page is looked up after
        // the switch.
        send(EventConst::CORPS_TAB_CHANGE, int32_t(CorpsManagerMediator::ACTIVITIES));
        advance(20);
        page = rt::find<CorpsActivitieViewMediator>();
        // A failed ASSERT leaves this helper but not the calling test, which would then run on
        // with a page that may be null.
        ASSERT_TRUE(page && page->hasComponent());
        // requests() hands over what was sent and empties the list. Calling it here and clearing
        // the notes keeps the traffic of opening the window out of the tests' comparisons.
        requests();
        screens->notes.clear();
    }
    // Searches by the activity's id, not by its place in the list, and returns null when no tile
    // has that id. The pointer is borrowed from page->tiles, so fetch it again after an update
    // that may rebuild them.
    const CorpsActivitieView* tile(int id) const {
        for (const auto& t : page->tiles)
            if (t->data() && t->data()->id == id) return t.get();
        return nullptr;
    }

    PlayerVOPtr me;
    // Null until openPage has run. DonationsAgainstTheBag uses that to tell its first case from
    // the later ones.
    std::shared_ptr<CorpsActivitieViewMediator> page;
    std::shared_ptr<testsupport::NoteRecorder> buys;
};

// Runs all cases on one open page, so each case also checks that the count left by the one before
// is replaced.
TEST_F(CorpsActivities, DonationsAgainstTheBag) {
    struct Case {
        int inBag, entered;
        // The shortfall, entered minus inBag: 3 in the bag and 5 entered asks the mall for 2, an
        // empty bag asks for all 5.
        int bought;  // the count the buy dialog opens with, -1 none
        // A donation goes out when the bag covers the count. 5 of 5 is the boundary, and an
        // entered 0 is still sent, as a donation of 0.
        bool donated;
    } cases[] = {{3, 5, 2, false}, {0, 5, 5, false}, {5, 5, -1, true}, {3, 0, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.inBag) + " in the bag, " + std::to_string(c.entered) + " entered");
        if (!page) {
            bag(c.inBag);
            openPage();
        } else {
            // The bag's update of the corps item.
            auto item = std::make_shared<ItemVo>();
            // The item carries just its id. The new count travels beside it in the
            // ItemCountChange, and no new bag reply is fed here.
            item->id = ITEM;
            send(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE, ItemCountChange{item, c.inBag, ItemCountChange::STACK});
            advance(20);
        }
        EXPECT_EQ(page->bagCount(), c.inBag);
        EXPECT_EQ(page->numberText->text(), std::to_string(c.inBag)) << "the box follows the bag";
        // The box already holds the bag count, so it is emptied first and the typed digits stand
        // alone.
        page->numberText->setText("");
        page->numberText->typeText(std::to_string(c.entered));
        advance(20);
        EXPECT_EQ(page->count(), c.entered);
        buys->notes.clear();
        tapAt(*page->gongxianBtn);
        advance(20);
        // Taken once into a variable because the call empties the list; a second call would return
        // nothing.
        const auto sent = requests();
        const auto bought = buys->named(EventConst::MALL_ITEM_BUY);
        if (c.donated) {
            EXPECT_EQ(sent, (std::vector<Sent>{Sent{2056, Fields().byte(11).intv(c.entered)}}));
            // After a donation the box goes back to 0 and does not wait for the bag's next update.
            EXPECT_EQ(page->numberText->text(), "0");
            EXPECT_TRUE(bought.empty());
        } else {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(bought.size(), 1u);
            const auto& goods = *bought[0]->body(EventConst::MALL_ITEM_BUY);
            ASSERT_TRUE(goods && goods->item);
            EXPECT_EQ(goods->item->currentStack, c.bought);
        }
    }
}

TEST_F(CorpsActivities, ThePreviewShowsTheGainsOfTheCount) {
    bag(3);
    openPage();
    // The colour lives in the markup, so this looks at htmlText(); the plain text would not show
    // it.
    EXPECT_NE(page->descText->htmlText().find("#2fe81b"), std::string::npos) << page->descText->htmlText();
    page->numberText->setText("");
    page->numberText->typeText("0");
    advance(20);
    EXPECT_EQ(page->descText->text(), "") << "no preview for 0";
    // The box still holds the 0 from above, so the limit applies to the whole text and not to one
    // burst of typing.
    page->numberText->typeText("123456");
    EXPECT_LE(page->numberText->text().size(), 5u) << "at most five digits";
    page->numberText->setText("");
    page->numberText->typeText("a7");
    EXPECT_EQ(page->numberText->text(), "7") << "digits only";
}

// Sends changed copies of the corps by note and follows the ratio through its cases: 1234 of 10000
// gives 0.1234, the top level gives 1.0, and a maximum of 0 gives 0.0.
TEST_F(CorpsActivities, TheFortuneAndItsBar) {
    openPage(5, 10000);
    EXPECT_EQ(page->caifuText->text(), "1234/10000");
    EXPECT_DOUBLE_EQ(page->ratio(), 0.1234);
    EXPECT_EQ(page->gongxianText->text(), "800");
    // barDraws() counts redraws. Sending the same corps again must leave it unchanged, since the
    // ratio is still 0.1234.
    const int draws = page->barDraws();
    send(EventConst::ARMYGROUP_CHANGEINFO, rt::find<CorpsInfoProxy>()->vo);
    advance(20);
    EXPECT_EQ(page->barDraws(), draws) << "the same ratio is not drawn again";
    // Works on a copy, so the level and maximum set below do not overwrite those fields in the
    // proxy's own corps.
    auto top = std::make_shared<ArmyGroupVo>(*rt::find<CorpsInfoProxy>()->vo);
    top->level = top->maxLevel;
    send(EventConst::ARMYGROUP_CHANGEINFO, top);
    advance(20);
    EXPECT_EQ(page->caifuText->text(), "1234") << "the fortune alone at the top level";
    EXPECT_DOUBLE_EQ(page->ratio(), 1.0);
    auto none = std::make_shared<ArmyGroupVo>(*top);
    none->level = 3;
    // With a maximum of 0 the ratio cannot be a division; 1234 over 0 has to come out as 0.0.
    // Level 3 takes the corps off the top level, where the bar would be full regardless.
    none->maxFortune = 0;
    send(EventConst::ARMYGROUP_CHANGEINFO, none);
    advance(20);
    EXPECT_DOUBLE_EQ(page->ratio(), 0.0) << "no maximum below the top level: an empty bar";
}

// First checks the grey state of each tile at corps level 1, then opens them all and taps three by
// id to see which window or packet each one leads to.
TEST_F(CorpsActivities, TilesByOpenLevelAndWhatTheySend) {
    openPage(1);
    ASSERT_EQ(page->tiles.size(), rt::find<CorpsInfoProxy>()->vo->corpsActivities.size());
    for (const auto& t : page->tiles) EXPECT_EQ(t->grey(), t->data()->openLevel > 1) << t->data()->id;
    // Raise the level so that every tile opens; tap them.
    auto open = std::make_shared<ArmyGroupVo>(*rt::find<CorpsInfoProxy>()->vo);
    open->level = 10;
    open->maxLevel = 10;
    // Caps the open levels at the new corps level: a tile that opens at 12 would drop to 10, one
    // at 4 keeps its 4. No tile can then stay closed, whatever the configuration says.
    for (auto& a : open->corpsActivities) a->openLevel = std::min(a->openLevel, 10);
    send(EventConst::ARMYGROUP_CHANGEINFO, open);
    advance(20);
    for (const auto& t : page->tiles) EXPECT_FALSE(t->grey());
    ASSERT_TRUE(tile(1) && tile(2) && tile(3));
    screens->notes.clear();
    // tileTapped is called directly, so the test does not depend on where the tile lies on the
    // stage.
    page->tileTapped(*tile(3));
    ASSERT_EQ(screens->count(EventConst::SHOW_UI), 1u);
    const auto* board = screens->first(EventConst::SHOW_UI)->body(EventConst::SHOW_UI);
    EXPECT_EQ(board->uiConst->mediatorName, std::string("ResourceBattleSignupMediator"));
    EXPECT_EQ(board->event, std::string("RESOURCEWAR_INIT_S"));
    screens->notes.clear();
    page->tileTapped(*tile(1));
    const auto* fights = screens->first(EventConst::SHOW_UI)->body(EventConst::SHOW_UI);
    EXPECT_EQ(fights->event, std::string("CORPS_BATTLE_VS_MAP_S"));
    advance(20);
    // The list is not drained between the taps on tiles 3 and 1, so this also shows that tile 3
    // sends no packet of its own. The comparison is ordered: 562 has to come before 561.
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{562, Fields()}, Sent{561, Fields()}}))
        << "the signed-up list, then the phase";
    page->tileTapped(*tile(2));
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{359, Fields().intv(2)}}));
}

TEST_F(CorpsActivities, AClosedTileTellsItsLevel) {
    openPage(1);
    auto closed = std::make_shared<ArmyGroupVo>(*rt::find<CorpsInfoProxy>()->vo);
    // Index 1 is a place in the list while tile() takes an id, which is why the id is read back
    // from the same record below. Open level 4 against corps level 1 closes the tile.
    closed->corpsActivities.at(1)->openLevel = 4;
    send(EventConst::ARMYGROUP_CHANGEINFO, closed);
    advance(20);
    const auto* t = tile(closed->corpsActivities.at(1)->id);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->grey());
    page->tileTapped(*t);
    advance(20);
    // A closed tile answers with one system message and sends nothing to the server.
    EXPECT_TRUE(requests().empty());
    ASSERT_EQ(screens->count(EventConst::SYSTEM_MESSAGE_ADD), 1u);
    EXPECT_EQ(*screens->first(EventConst::SYSTEM_MESSAGE_ADD)->body(EventConst::SYSTEM_MESSAGE_ADD),
              ClientText::get(CorpsActivitieViewMediator::TEXT_CLOSED));
}

TEST_F(CorpsActivities, TheVipGateShowsThePanelOrItsMark) {
    openPage();
    EXPECT_TRUE(page->gongxianView->visible());
    EXPECT_FALSE(page->openLvMc->visible());
    coreOf(*me).vipLevel = GameConfigUtild::corpsContributeVipLevel() - 1;
    // Changing the field on the general is a plain assignment, so the note is what makes the page
    // look at the VIP level again.
    send(EventConst::UPDATA_SCENE_SELF_VIP);
    advance(20);
    EXPECT_FALSE(page->gongxianView->visible());
    EXPECT_TRUE(page->openLvMc->visible());
}

}  // namespace
