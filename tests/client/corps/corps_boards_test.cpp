// The corps board's list and applications pages and the create dialog on
// the display tree: what shows, what a tap sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorpsBytes.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsCreateMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsListMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsRecruitMeidator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsRecruitItemCellSkin.h"
#include "view/Tab/TabBar.h"
#include "view/comm/ComboList.h"
#include "view/comm/HPageBar.h"
#include "view/layout/VList.h"
#include "xmlUtils/KeywordsXmlUtild.h"

namespace {

using namespace corpstest;
using hud::Sent;

// Drives the corps board on the display tree: packets are fed in as replies, taps and keys go to
// the stage, and the tests read the shown texts and the requests sent. Each test starts with a
// player named Me outside a corps, seven listed corps and an application to Bravo. openBoard() has
// to run before board or listPage is used. Tests that need a corps feed its record, before the
// board opens or while it is up. Reading the requests empties them, so a comparison covers just
// what was sent since the last reading.
class CorpsBoards : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("corpsSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/corpsSwf.xml"));
        showHud();
        // The member records fed later list the player under this name.
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = "Me";
        // A byte of -1 in op 2055 stands for no corps, so the tests start with the create button
        // and the join links on show.
        Fields none;
        none.byte(-1);
        feed(2055, none);
        // An entry holds id, name, leader, members, member limit and level. The levels fall from 9
        // to 3, so sorting by level keeps the order written here. Seven corps at five a page make
        // two pages, the second with two rows.
        fill({{301, "Alpha", "L", 5, 30, 9},
              {302, "Bravo", "L", 6, 30, 8},
              {303, "A_B", "L", 7, 30, 7},
              {304, "D", "L", 1, 30, 6},
              {305, "E", "L", 1, 30, 5},
              {306, "F", "L", 1, 30, 4},
              {307, "G", "L", 1, 30, 3}},
             {"Bravo"});
        // Takes whatever the setup sent, so that the first comparison in a test sees that test's
        // requests alone.
        requests();
    }
    void TearDown() override {
        // The keywords are static and outlive the fixture; left filled, they would still refuse
        // names in later tests.
        KeywordsXmlUtild::keywords.clear();
        WireTest::TearDown();
    }
    // Replies and then moves the clock on, so that callers can look at the display at once.
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    void fill(const std::vector<ListEntry>& entries, const std::vector<std::string>& applied) {
        Fields f;
        // The applied names follow a byte count and the entries a short count. For the setup's
        // list that is 1, Bravo, 7 and the seven entries.
        f.byte(int(applied.size()));
        for (const auto& n : applied) f.str(n);
        f.shortv(int16_t(entries.size()));
        for (const auto& e : entries) listEntry(f, e);
        feed(2050, f);
    }
    // Opens the board by its event and keeps both mediators for the other helpers: tabShown()
    // reads board and shownNames() reads listPage.
    void openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CORPS_CONST));
        advance(100);
        board = rt::find<CorpsManagerMediator>();
        ASSERT_TRUE(board && board->isStage());
        listPage = rt::find<CorpsListMediator>();
        ASSERT_TRUE(listPage);
        // In a corps the board opens on the members page.
        auto info = rt::find<CorpsInfoProxy>();
        // Without a corps the list page must be built at once. With one, as in the applications
        // test, another page opens first and the check is left out.
        if (!info->vo) {
            ASSERT_TRUE(listPage->hasComponent());
        }
    }
    // Taps the part of the field that carries the link; false when none does.
    bool tapLink(const rt::TextField& field, const std::string& href) {
        // Tries points 2 apart and stops at the first one whose link equals href, so a test need
        // not know where the text is laid out.
        for (double y = 1; y < field.boxHeight(); y += 2)
            for (double x = 1; x < field.boxWidth(); x += 2)
                if (field.linkAt(x, y) == href) {
                    // linkAt() takes the field's own coordinates while the stage wants global
                    // ones. The press lands 2 to the right of the point found, off the link's left
                    // edge.
                    const rt::Point p = field.localToGlobal({x + 2, y});
                    stage->pointerDown(p.x, p.y);
                    stage->pointerUp(p.x, p.y);
                    advance(1100);
                    return true;
                }
        return false;
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        // The page keeps its spare rows and hides them, so a hidden row must not count as shown.
        for (const auto& row : listPage->rows())
            if (row.clip->visible()) out.push_back(row.nameText->text());
        return out;
    }
    bool tabShown(int i) const { return board->menuTabBar->getBar(i)->visible(); }

    std::shared_ptr<CorpsManagerMediator> board;
    std::shared_ptr<CorpsListMediator> listPage;
};

TEST_F(CorpsBoards, WithoutACorpsTheListPageAloneShowsFiveRowsAPage) {
    openBoard();
    EXPECT_EQ(board->selectedTab(), CorpsManagerMediator::LIST);
    // Tabs 0 to 2 belong to a corps; the list tab, 3, is the one left without it.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabShown(i)) << i;
    EXPECT_TRUE(tabShown(3));
    EXPECT_EQ(listPage->nameLabel->text(), ClientText::get(3603));
    EXPECT_TRUE(listPage->createBtn->visible());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Alpha", "Bravo", "A_B", "D", "E"}));
    const auto& first = listPage->rows()[0];
    EXPECT_EQ(first.juntuanzhangText->text(), "L");
    EXPECT_EQ(first.renshuText->text(), "5/30");
    EXPECT_EQ(first.dengjiText->text(), "9");
    EXPECT_EQ(first.clip->currentFrame(), 1);
    EXPECT_EQ(listPage->rows()[1].clip->currentFrame(), 2) << "striped";
    ASSERT_TRUE(listPage->pageBar());
    EXPECT_TRUE(listPage->pageBar()->visible());
    EXPECT_EQ(listPage->pageBar()->currentPage(), 1);
    EXPECT_EQ(listPage->pageBar()->maxPage(), 2);
    // The applied corps shows the red withdraw link, the others the green one.
    EXPECT_NE(first.joinText->htmlText().find("#00ff00"), std::string::npos);
    EXPECT_NE(listPage->rows()[1].joinText->htmlText().find("#ff0000"), std::string::npos);
    EXPECT_TRUE(first.joinText->visible());

    // The last page: two rows, the other three hidden.
    auto* bar = dynamic_cast<rt::DisplayObjectContainer*>(listPage->pageBar()->skin().get());
    // The buttons are taken by name from the bar's skin: maxButton jumps to the last page,
    // minButton back to the first.
    tapAt(*bar->getChildByName("maxButton"));
    advance(20);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"F", "G"}));
    tapAt(*bar->getChildByName("minButton"));
    advance(20);
    EXPECT_EQ(shownNames().size(), 5u);
}

TEST_F(CorpsBoards, TheJoinLinksApplyAndWithdrawByTheWholeName) {
    openBoard();
    // The link holds the operation digit, an underscore and the name. Alpha has no application, so
    // its digit is 1, to apply; Bravo has one, so its digit is 2, to withdraw. Digit and name then
    // go out as the byte and the text of op 2051.
    ASSERT_TRUE(tapLink(*listPage->rows()[0].joinText, "event:1_Alpha"));
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2051, Fields().byte(1).str("Alpha")}}));
    ASSERT_TRUE(tapLink(*listPage->rows()[1].joinText, "event:2_Bravo"));
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2051, Fields().byte(2).str("Bravo")}}));
    // This name holds an underscore itself. Cutting the link at each underscore would send A;
    // everything after the first one, A_B, has to arrive.
    ASSERT_TRUE(tapLink(*listPage->rows()[2].joinText, "event:1_A_B"));
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2051, Fields().byte(1).str("A_B")}}));
    // A name with markup stays text, and its link still carries it whole.
    EXPECT_NE(CorpsListMediator::joinHtml("<b>&", false).find("1_&lt;b&gt;&amp;"), std::string::npos);
}

TEST_F(CorpsBoards, InACorpsTheJoinColumnAndTheCreateButtonGo) {
    openBoard();
    Corps c;
    // The last value is the member's post: in these tests 2 is a plain member and 0 the leader.
    // The first argument of ownCorps() carries the same number for the player.
    c.members = {{"Me", 1, 2}};
    feed(2055, ownCorps(2, 1, c));
    // The list is asked for again after the corps record has arrived, so that its rows are laid
    // out for a player in a corps.
    send(EventConst::ARMYGROUPLISTSHOWCMD_EVENT);
    advance(20);
    EXPECT_FALSE(listPage->createBtn->visible());
    for (const auto& row : listPage->rows()) {
        if (row.clip->visible()) {
            EXPECT_FALSE(row.joinText->visible());
        }
    }
    // With the join column gone the member count moves by JOIN_SHIFT, measured from the base place
    // that the row holds in renshuX.
    EXPECT_EQ(listPage->rows()[0].renshuText->x(), listPage->rows()[0].renshuX + CorpsListMediator::JOIN_SHIFT);
    EXPECT_TRUE(tabShown(3));
    EXPECT_FALSE(tabShown(2)) << "a plain member has no applications tab";
    Fields none;
    none.byte(-1);
    // Op 2068 with -1 takes the player out of the corps. No list event follows here: the packet
    // alone must bring back the button and the links.
    feed(2068, none);
    EXPECT_TRUE(listPage->createBtn->visible()) << "out of the corps again";
    EXPECT_TRUE(listPage->rows()[0].joinText->visible());
}

TEST_F(CorpsBoards, TheNameRule) {
    // Any text contains the empty text, so an empty keyword that counted would forbid every name.
    // The Ok cases below show that it is passed over.
    KeywordsXmlUtild::keywords = {"", "坏"};
    struct Case {
        const char* typed;
        CorpsCreateMediator::NameCheck check;
    };
    using C = CorpsCreateMediator::NameCheck;
    // After its first blank is gone a name needs two to seven characters, counted as characters
    // and not bytes: seven Chinese characters take 21 bytes in UTF-8 and pass. A blank in front of
    // one character still leaves one, which is too short, while a blank between two leaves two.
    for (const Case& c : {Case{"铁军", C::Ok}, Case{"一二三四五六七", C::Ok}, Case{"一二三四五六七八", C::Length},
                          Case{"a b c d e f g h", C::Length}, Case{"铁", C::Length}, Case{" 铁", C::Length},
                          Case{"铁 军", C::Ok}, Case{"好坏军", C::Forbidden}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CorpsCreateMediator::checkName(CorpsCreateMediator::withoutFirstBlank(c.typed)), c.check);
    }
    // Just one blank goes, and the others count toward the length: the 15 characters become 14,
    // twice the limit of seven.
    EXPECT_EQ(CorpsCreateMediator::withoutFirstBlank("a b c d e f g h"), "ab c d e f g h");
}

TEST_F(CorpsBoards, TheCreateDialogSendsOneRequestAShowing) {
    openBoard();
    tapAt(*listPage->createBtn);
    advance(100);
    auto dialog = rt::find<CorpsCreateMediator>();
    ASSERT_TRUE(dialog && dialog->isStage());
    EXPECT_EQ(dialog->bgType(), BoardFrame::Bare);
    EXPECT_EQ(dialog->desc1label->text(), ClientText::get(3645));
    EXPECT_EQ(stage->focus(), dialog->nameText.get()) << "the focus goes to the name";
    // The dialog acts when the key is released, so no press is sent.
    auto enter = [&] {
        stage->keyUp(CorpsCreateMediator::ENTER_KEY, 0);
        advance(1100);
    };
    // A refused name: the rule text in an alert; its answer lets Enter act again.
    dialog->nameText->typeText("铁");
    // Clears the earlier notes, so that the single alert counted below belongs to this refusal.
    screens->notes.clear();
    enter();
    EXPECT_TRUE(requests().empty());
    ASSERT_EQ(screens->count(EventConst::SHOW_ALERT), 1u);
    const AlertOptions* alert = screens->first(EventConst::SHOW_ALERT)->body(EventConst::SHOW_ALERT);
    EXPECT_EQ(alert->desc, ClientText::get(3645, false));
    EXPECT_TRUE(alert->isMask && alert->hasNoBtn);
    // Enter stays off until the alert is answered, so the key does not act on the dialog beneath
    // it.
    EXPECT_FALSE(dialog->enterActs());
    // The answer is given by calling the callback directly, with no tap on the alert, so the test
    // has to hide the alert itself.
    alert->noFun();
    send(EventConst::HIDE_ALERT);
    advance(20);
    EXPECT_TRUE(dialog->enterActs());

    // Typing adds to the refused text, which is still in the field: the two characters together
    // make a valid name.
    dialog->nameText->typeText("军");
    enter();
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2049, Fields().str("铁军")}}));
    EXPECT_TRUE(dialog->isStage()) << "open until the reply";
    enter();
    EXPECT_TRUE(requests().empty()) << "one request a showing";
    // The hold on Enter does not reach the button, so a tap sends the request again while the
    // reply is still out.
    tapAt(*dialog->btn);
    advance(1100);
    EXPECT_EQ(requests().size(), 1u) << "the button still creates";

    // The reply closes it; the next showing starts empty and takes Enter.
    Corps c;
    c.name = "铁军";
    // The player stands last, so a lookup that took the first member would return A. The post 0
    // makes the player the leader, which brings the applications tab.
    c.members = {{"A", 1, 1}, {"B", 1, 2}, {"Me", 1, 0}};
    feed(2049, ownCorps(0, 1, c));
    advance(100);
    EXPECT_FALSE(dialog->isStage());
    EXPECT_EQ(dialog->nameText->text(), "");
    EXPECT_EQ(rt::find<CorpsInfoProxy>()->vo->myMemberVo()->name, "Me");
    EXPECT_EQ(board->selectedTab(), CorpsManagerMediator::MEMBERS) << "the founded corps' record leaves the list";
    EXPECT_TRUE(tabShown(2)) << "the leader sees the applications tab";
    // This is the same dialog object as before, so the showing itself must let Enter act again
    // after the request that used it up.
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ARMYGROUP_CREATE_CONST));
    advance(100);
    EXPECT_TRUE(dialog->enterActs());
}

TEST_F(CorpsBoards, TheApplicationsPageOffersItsMenuOnAnApplicant) {
    Corps c;
    c.members = {{"Me", 1, 1}};
    // Fed before openBoard(), so the board opens for a player in a corps; the applications page is
    // then chosen by its tab index, 2.
    feed(2055, ownCorps(1, 1, c));
    Fields two;
    // The first byte of op 2053 is the kind: 0 brings the applicants behind a count, and 2, used
    // at the end, takes away those named.
    two.byte(0).shortv(2);
    applicant(two, "Ann", 1, 33);
    applicant(two, "Bob", 1, 12);
    feed(2053, two);
    openBoard();
    send(EventConst::CORPS_TAB_CHANGE, 2);
    advance(50);
    auto page = rt::find<CorpsRecruitMeidator>();
    ASSERT_TRUE(page && page->hasComponent() && page->_leftList);
    EXPECT_EQ(board->selectedTab(), CorpsManagerMediator::RECRUITS);
    EXPECT_EQ(page->nameLabel->text(), ClientText::get(3648));
    // Two applicants fill the top two slots; the other five stay as visible cells without a name.
    auto cells = page->_leftList->cellsFromTop<CorpsRecruitItemCellSkin>([](const auto& c) { return c.visible(); });
    ASSERT_EQ(cells.size(), 7u) << "seven slots";
    EXPECT_EQ(cells[0]->nameText->text(), "Ann");
    EXPECT_EQ(cells[0]->levelText->text(), "33");
    EXPECT_TRUE(cells[0]->itembg1->visible());
    EXPECT_TRUE(cells[1]->itembg2->visible());
    EXPECT_EQ(cells[2]->nameText->text(), "") << "a free slot shows nothing";

    tapAt(*cells[2]);
    advance(20);
    EXPECT_FALSE(page->menu->visible()) << "no menu on a free slot";
    tapAt(*cells[1]);
    advance(20);
    ASSERT_TRUE(page->menu->visible());
    EXPECT_EQ(page->menuApplicant()->name, "Bob");
    // Measured in stage coordinates, because the menu has to stay inside the right and bottom
    // edges of the stage.
    const rt::Rect menu = page->menu->getBounds(stage.get());
    EXPECT_LE(menu.x + menu.width, stage->stageWidth());
    EXPECT_LE(menu.y + menu.height, stage->stageHeight());
    tapAt(*page->menu->getItemAt(0));
    advance(1100);
    EXPECT_FALSE(page->menu->visible());
    // The requests were last read in the setup, so this also shows that opening the page, tapping
    // the free slot and raising the menu sent nothing.
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, Fields().byte(1).shortv(1).str("Bob")}}));
    // The menu works on the cell tapped last: the item chosen next goes out with Ann's name, no
    // longer Bob's.
    tapAt(*cells[0]);
    advance(20);
    tapAt(*page->menu->getItemAt(2));
    advance(1100);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{321, Fields().str("Ann")}}));
    tapAt(*cells[0]);
    advance(20);
    stage->pointerDown(1, 1);
    stage->pointerUp(1, 1);
    advance(20);
    EXPECT_FALSE(page->menu->visible()) << "a tap elsewhere closes it";
    // The server's applicant packet takes Ann away.
    Fields gone;
    gone.byte(2).shortv(1).str("Ann");
    feed(2053, gone);
    // The cells are fetched again after the removal; Bob has moved up from the second slot to the
    // first.
    cells = page->_leftList->cellsFromTop<CorpsRecruitItemCellSkin>([](const auto& c) { return c.visible(); });
    EXPECT_EQ(cells[0]->nameText->text(), "Bob");
}

}  // namespace
