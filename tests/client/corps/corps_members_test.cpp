// The corps board in a corps: the tab and rank rules, the header, the
// members page's order and rows, and the member menu by rank.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "CorpsBytes.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsInfoMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsManagerMediator.h"
#include "GameMvc/Mediator/ArmyGroup/CorpsMemberInfoMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/Chat/ChatProxy.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "WireFixture.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsMemberCell.h"
#include "view/comm/ComboList.h"
#include "view/layout/VList.h"

namespace {

using namespace corpstest;
using hud::Sent;

// Feeds corps packets through the wire fixture and checks what the corps board shows and which
// requests it sends back. SetUp shows the HUD and names the own general "Me", the name by which
// the records below carry the player's own entry. join, position and leave change the corps by
// reply packets, while openBoard brings up the board and fills the board and header pointers that
// tabs() and the header checks rely on. Reading requests() also empties it, so a comparison covers
// what was sent since the previous one.
class CorpsMembers : public hud::WireTest {
protected:
    // The own general has to exist before it can be named, so showHud comes first. The closing
    // requests() throws away what start-up sent, so that a test's first comparison sees its own
    // requests alone.
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("corpsSwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/corpsSwf.xml"));
        testsupport::registerLibrary("chatMobileSwf");
        showHud();
        coreOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).name = "Me";
        chat = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::XML_READ_ERROR_CHAT_ADD1, EventConst::CHAT_WHISPER_SHOW},
            "CorpsChatLines");
        rt::Facade::getInstance().registerMediator(chat);
        requests();
    }
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // The record is taken by value, so the default members go into the copy and the caller's list
    // stays empty. A test can therefore join twice with one Corps and get "Me" at the new position
    // both times. A caller that passes its own members must give "Me" the matching position
    // itself.
    void join(int position, Corps c) {
        if (c.members.empty()) c.members = {{"Me", 1, position}, {"Ann", 1, 2}, {"Bob", 1, 0}};
        feed(2055, ownCorps(position, 1, c));
        // The entry reply sends no record notification; the founding and
        // update replies do.
        send(EventConst::ARMYGROUP_CHANGEINFO, rt::find<CorpsInfoProxy>()->vo);
    }
    // A first byte of -1, where the position would stand, is the whole "no corps" answer.
    void leave() { feed(2055, Fields().byte(-1)); }
    void openBoard() {
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CORPS_CONST));
        advance(100);
        board = rt::find<CorpsManagerMediator>();
        ASSERT_TRUE(board && board->isStage());
        header = rt::find<CorpsInfoMediator>();
        ASSERT_TRUE(header);
    }
    // Update kind 3 carries a name and the new position: 0 leader, 1 deputy, 2 plain member. With
    // "Me" it changes the player's own rank.
    void position(const std::string& name, int to) {
        Fields f;
        f.byte(3).str(name).byte(to);
        feed(2057, f);
    }
    std::vector<bool> tabs() const {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back(board->tabShown(i));
        return out;
    }
    // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
    std::shared_ptr<CorpsMemberInfoMediator> membersPage() {
        auto page = rt::find<CorpsMemberInfoMediator>();
        EXPECT_TRUE(page && page->hasComponent());
        return page;
    }
    // The index in the result is the row on screen, counted from the top, filler rows included.
    // Call it again after a change of order, since row 2 may then show another member.
    std::vector<std::shared_ptr<CorpsMemberCell>> rows() {
        return membersPage()->_leftList->cellsFromTop<CorpsMemberCell>([](const auto& c) { return c.visible(); });
    }

    // Empty until openBoard has run; LeavingAsksWithTheTextOfTheRank uses that to open the board
    // once.
    std::shared_ptr<CorpsManagerMediator> board;
    std::shared_ptr<CorpsInfoMediator> header;
    std::shared_ptr<testsupport::NoteRecorder> chat;
};

// The steps run on one board and each starts from the state the previous one left, so their order
// matters. The demotion step, for example, needs the applications tab that an earlier step
// selected and the leader's rank given just before it.
TEST_F(CorpsMembers, TheTabAndRankRules) {
    using T = std::vector<bool>;
    struct Step {
        const char* what;
        std::function<void()> act;
        // Indexed by tab: 2 is the applications tab, shown at positions 0 and 1 and hidden at 2; 3
        // is the list, which stays shown even without a corps.
        T shown;
        int selected;
    };
    const std::vector<Step> steps = {
        {"no corps", [] {}, {false, false, false, true}, CorpsManagerMediator::LIST},
        {"a record while the list shows",
         [this] { join(2, {}); },
         {true, true, false, true},
         CorpsManagerMediator::MEMBERS},
        {"promoted to deputy", [this] { position("Me", 1); }, {true, true, true, true}, CorpsManagerMediator::MEMBERS},
        {"the applications tab",
         [] { send(EventConst::CORPS_TAB_CHANGE, 2); },
         {true, true, true, true},
         CorpsManagerMediator::RECRUITS},
        {"an index outside 0-3",
         [] { send(EventConst::CORPS_TAB_CHANGE, 4); },
         {true, true, true, true},
         CorpsManagerMediator::RECRUITS},
        {"a record on another tab", [this] { join(1, {}); }, {true, true, true, true}, CorpsManagerMediator::RECRUITS},
        {"deputy to leader", [this] { position("Me", 0); }, {true, true, true, true}, CorpsManagerMediator::RECRUITS},
        {"demoted on the applications tab",
         [this] { position("Me", 2); },
         {true, true, false, true},
         CorpsManagerMediator::MEMBERS},
        {"the corps is left", [this] { leave(); }, {false, false, false, true}, CorpsManagerMediator::LIST},
        {"a leader's record", [this] { join(0, {}); }, {true, true, true, true}, CorpsManagerMediator::MEMBERS},
    };
    // Starts from the "no corps" answer so that the first step, which does nothing, checks the
    // state in which the board opens.
    leave();
    openBoard();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The steps that send a tab change do not advance the client themselves, so the wait is
        // done here for all of them.
        advance(50);
        EXPECT_EQ(tabs(), step.shown);
        EXPECT_EQ(board->selectedTab(), step.selected);
        // The header belongs to every page except the list, so its visibility follows from the
        // expected tab and needs no column of its own.
        EXPECT_EQ(header->viewComponent()->visible(), step.selected != CorpsManagerMediator::LIST) << "the header";
    }
}

// The test passes through three states in turn: a leader's record with an edited notice that is
// saved, an edit dropped by going to the list, and records at level 10 for a deputy and a plain
// member.
TEST_F(CorpsMembers, TheHeaderShowsTheRecordAndKeepsAnUnsavedNotice) {
    Corps c;
    c.name = "<Wolves>";
    c.level = 3;
    c.fortune = 120;
    c.maxFortune = 900;
    c.maxMembers = 20;
    c.notice = "hello";
    // Open level 2 is not above the corps level 3, so the base button shows. Further down 11
    // against level 10 hides it.
    c.baseOpen = 2;
    join(0, c);
    openBoard();
    EXPECT_EQ(header->nameText->text(), "<Wolves>");
    EXPECT_EQ(header->levleText->text(), "Lv.3");
    // The 3 counts the default members that join filled in, the 20 is maxMembers.
    EXPECT_EQ(header->numText->text(), "3/20");
    EXPECT_EQ(header->caifuText->text(), "120/900");
    EXPECT_EQ(header->afficheText->text(), "hello");
    EXPECT_TRUE(header->jidiBtn->visible());
    EXPECT_TRUE(header->guanggaoview->visible());
    EXPECT_FALSE(header->gonggaoBtn->visible());

    // Setting the text from code is followed by a direct call of noticeEdited, which takes the
    // place of typing and brings up the save button.
    header->afficheText->setText("hello all");
    header->noticeEdited();
    EXPECT_TRUE(header->gonggaoBtn->visible());
    // The record still holds "hello" here, so a refresh that wrote the notice without looking for
    // an edit would overwrite "hello all".
    send(EventConst::ARMYGROUP_CHANGEINFO, rt::find<CorpsInfoProxy>()->vo);
    EXPECT_EQ(header->afficheText->text(), "hello all") << "an unsaved edit survives a refresh";
    tapAt(*header->gonggaoBtn);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, Fields().byte(3).str("hello all")}}));
    // The button goes as soon as the request is out; no reply has been fed.
    EXPECT_FALSE(header->gonggaoBtn->visible());

    tapAt(*header->jidiBtn);
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{564, {}}}));

    // The saved "hello all" was never confirmed by an update packet, so the record still says
    // "hello", and that is the text the header falls back to when this draft is dropped.
    header->afficheText->setText("draft");
    header->noticeEdited();
    send(EventConst::CORPS_TAB_CHANGE, 3);
    advance(50);
    EXPECT_FALSE(header->gonggaoBtn->visible());
    EXPECT_EQ(header->afficheText->text(), "hello") << "the list page drops the edit";

    // At the maximum level the fortune shows alone; below the base level no base button.
    c.level = 10;
    c.baseOpen = 11;
    join(1, c);
    EXPECT_EQ(header->caifuText->text(), "120");
    EXPECT_FALSE(header->jidiBtn->visible());
    EXPECT_TRUE(header->guanggaoview->visible());
    // Same corps, but position 2: the advertisement depends on the rank, whereas the base button
    // above depends on the level.
    join(2, c);
    EXPECT_FALSE(header->guanggaoview->visible()) << "a plain member has no advertisement";
}

// The text depends on both rank and member count. A leader who is the last member gets a text of
// his own, while a deputy who is alone gets the ordinary question.
TEST_F(CorpsMembers, LeavingAsksWithTheTextOfTheRank) {
    struct Case {
        int position;
        std::vector<Member> members;
        uint32_t text;
    };
    for (const Case& c : {Case{0, {{"Me", 1, 0}}, CorpsInfoMediator::TEXT_LEAVE_ALONE},
                          Case{0, {{"Me", 1, 0}, {"Ann", 1, 2}}, CorpsInfoMediator::TEXT_LEAVE_ASK},
                          Case{1, {{"Me", 1, 1}}, CorpsInfoMediator::TEXT_LEAVE_ASK}}) {
        Corps corps;
        corps.members = c.members;
        join(c.position, corps);
        if (!board) openBoard();
        // Without the clearing, first() would return the alert of the previous round and the text
        // would be compared with the wrong case.
        screens->notes.clear();
        header->leave();
        const AlertOptions* alert = screens->first(EventConst::SHOW_ALERT)->body(EventConst::SHOW_ALERT);
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->desc, ClientText::get(c.text));
        EXPECT_TRUE(alert->isMask && alert->hasNoBtn);
        // Asking must not send anything; the request with sub-op 8 goes out when the Yes callback
        // runs.
        EXPECT_TRUE(requests().empty());
        alert->yesFun();
        advance(20);
        EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, Fields().byte(8)}}));
    }
}

TEST_F(CorpsMembers, TheAdvertisementWaitsForTheChatInterval) {
    join(1, {});
    openBoard();
    auto chatProxy = rt::find<ChatProxy>();
    ASSERT_TRUE(chatProxy);
    header->advertise();
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, Fields().byte(13)}}));
    // Sending the request leaves the interval untouched. It starts with getUpTime, called next for
    // its effect and not for its result.
    EXPECT_EQ(chatProxy->upTime, 0);
    chatProxy->getUpTime();  // the advertisement's line goes out and starts the interval
    header->advertise();
    advance(20);
    EXPECT_TRUE(requests().empty()) << "within the interval nothing is sent";
    // Exactly one line in the chat: the refused second call wrote it, the accepted first one wrote
    // none.
    EXPECT_EQ(chat->count(EventConst::XML_READ_ERROR_CHAT_ADD1), 1u);
}

// The own entry leads whatever its values: "Me" has contribution 5 and still stands before Zed
// with 50. After it come the online members and then the offline ones, and within each group the
// higher position goes first. So Boss, leader but offline, stands below the plain member Zed.
TEST_F(CorpsMembers, TheMembersShowOwnEntryFirstThenInOrder) {
    // (name, position, contribution, level, online, quality or days)
    Corps c;
    // The last value is read by the online flag: quality for an online member, days away for an
    // offline one. DepLow and DepHigh share position and contribution, and DepHigh with level 40
    // goes before DepLow with 20.
    c.members = {{"Me", 1, 2, 5, 10, true, 1},        {"Zed", 1, 2, 50, 10, true, 1},
                 {"DepLow", 1, 1, 30, 20, true, 3},   {"DepHigh", 1, 1, 30, 40, true, 2},
                 {"Boss", 1, 0, 99, 60, false, 1500}, {"Old", 1, 2, 0, 5, false, 0}};
    join(2, c);
    openBoard();
    auto cells = rows();
    // Fatal on purpose, because the checks below index up to row 6.
    ASSERT_EQ(cells.size(), 7u) << "padded to seven";
    std::vector<std::string> names;
    for (const auto& cell : cells) names.push_back(cell->nameText->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Me", "DepHigh", "DepLow", "Zed", "Boss", "Old", ""}));
    // Six members and one filler: once the page has sorted the list, its size is no longer the
    // number of members.
    EXPECT_EQ(rt::find<CorpsInfoProxy>()->vo->members.size(), 7u) << "written back into the record";

    const auto& boss = cells[4];
    // 1500 days were sent; the row shows at most 999.
    EXPECT_EQ(boss->timeText_->text(), "999" + ClientText::get(CorpsMemberCell::TEXT_DAYS));
    EXPECT_EQ(boss->nameText->textColor(), CorpsMemberCell::OFFLINE_COLOR);
    EXPECT_TRUE(boss->tuanzhangImg->visible());
    EXPECT_EQ(boss->zhiweiText->text(), ClientText::get(CorpsMemberCell::TEXT_LEADER));
    // Zero days away gives the plain offline text without a number.
    EXPECT_EQ(cells[5]->timeText_->text(), ClientText::get(CorpsMemberCell::TEXT_OFFLINE));
    EXPECT_EQ(cells[1]->timeText_->text(), ClientText::get(CorpsMemberCell::TEXT_ONLINE));
    EXPECT_EQ(cells[1]->nameText->textColor(), CorpsMemberCell::qualityColor(2));
    EXPECT_EQ(cells[1]->levelText->textColor(), CorpsMemberCell::PLAIN_COLOR);
    EXPECT_FALSE(cells[1]->tuanzhangImg->visible());
    // Neighbouring rows have different backgrounds: itembg1 on row 0, itembg2 on row 1.
    EXPECT_TRUE(cells[0]->itembg1->visible());
    EXPECT_TRUE(cells[1]->itembg2->visible());
    EXPECT_FALSE(cells[6]->tuanzhangImg->visible());
    EXPECT_EQ(cells[6]->levelText->text(), "");
    // The online state is in the skin's colour on every row, whatever the
    // rank or state of the member.
    const uint32_t skinColour = cells[6]->timeText_->textColor();
    // The filler row 6 gives the reference colour. The rows compared cover the own entry, an
    // online deputy, the offline leader and an offline plain member.
    for (size_t i : {0, 1, 4, 5}) EXPECT_EQ(cells[i]->timeText_->textColor(), skinColour) << "row " << i;
}

// 3627, 3632 and 3705 are offered in every pairing. 3628 needs a viewer ranked above the member,
// 3629 a leader as viewer, 3630 a plain member under a leader or deputy, and 3631 a leader tapping
// a deputy.
TEST_F(CorpsMembers, TheMenuOffersTheEntriesOfBothRanks) {
    using M = CorpsMemberInfoMediator;
    struct Case {
        int viewer, member;
        std::vector<uint32_t> entries;
    };
    for (const Case& c :
         {Case{0, 1, {3627, 3628, 3629, 3631, 3632, 3705}}, Case{0, 2, {3627, 3628, 3629, 3630, 3632, 3705}},
          Case{1, 0, {3627, 3632, 3705}}, Case{1, 1, {3627, 3632, 3705}}, Case{1, 2, {3627, 3628, 3630, 3632, 3705}},
          Case{2, 0, {3627, 3632, 3705}}, Case{2, 1, {3627, 3632, 3705}}, Case{2, 2, {3627, 3632, 3705}}}) {
        SCOPED_TRACE(testing::Message() << c.viewer << " taps " << c.member);
        EXPECT_EQ(M::menuEntries(c.viewer, c.member), c.entries);
    }
}

TEST_F(CorpsMembers, TheMenuActsOnTheTappedMember) {
    Corps c;
    // With contributions 9 and 1, Bob takes row 1 and Ann row 2. Rows 3 to 6 are fillers, which is
    // why row 5 serves as the empty one below.
    c.members = {{"Me", 1, 0, 5}, {"Bob", 1, 2, 9}, {"Ann", 1, 2, 1}};
    join(0, c);
    openBoard();
    auto page = membersPage();
    auto cells = rows();
    tapAt(*cells[0]);
    advance(20);
    EXPECT_FALSE(page->menu.isOpen()) << "the own row opens nothing";
    tapAt(*cells[5]);
    advance(20);
    EXPECT_FALSE(page->menu.isOpen()) << "an empty row opens nothing";
    // Any release closes the menu, also one pressed on a row and let go
    // over the page's background.
    tapAt(*cells[2]);
    advance(20);
    ASSERT_TRUE(page->menu.isOpen());
    // The press lands in the middle of Bob's row and the release at (2, 2), outside it, so the
    // gesture is no tap on Bob and may only close the menu.
    const rt::Rect row = cells[1]->getBounds(stage.get());
    stage->pointerDown(row.x + row.width / 2, row.y + row.height / 2);
    stage->pointerUp(2, 2);
    EXPECT_FALSE(page->menu.isOpen());
    tapAt(*cells[2]);
    advance(20);
    ASSERT_TRUE(page->menu.isOpen());
    EXPECT_EQ(page->selectedMemberVo->name, "Ann");
    EXPECT_TRUE(cells[2]->selectBg->visible());
    // Six entries, as the leader's menu on a plain member has in the table above.
    EXPECT_EQ(page->menu.menu->data()->size(), 6u);
    const rt::Rect box = page->menu.menu->getBounds(stage.get());
    // The menu opens beside a row, so its right and bottom edges are checked against the stage.
    EXPECT_LE(box.x + box.width, stage->stageWidth());
    EXPECT_LE(box.y + box.height, stage->stageHeight());
    // A tap on an entry runs it; its release has closed the menu.
    ASSERT_TRUE(page->menu.menu->getItemAt(0));
    // Entry 0 is 3627, which sends op 321 with the member's name.
    tapAt(*page->menu.menu->getItemAt(0));
    advance(20);
    EXPECT_FALSE(page->menu.isOpen());
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{321, Fields().str("Ann")}}));

    struct Case {
        uint32_t entry;
        std::vector<Sent> sent;
    };
    // menuChosen acts on the selected member, which remains Ann after the menu has closed, so it
    // can be called without opening the menu again. 3629 and 3632 are left out because they do not
    // send at once.
    for (const Case& k :
         {Case{3627, {Sent{321, Fields().str("Ann")}}}, Case{3628, {Sent{2056, Fields().byte(4).str("Ann")}}},
          Case{3630, {Sent{2056, Fields().byte(5).str("Ann")}}}, Case{3631, {Sent{2056, Fields().byte(6).str("Ann")}}},
          Case{3705, {Sent{313, Fields().str("Ann").byte(0)}}}}) {
        SCOPED_TRACE(k.entry);
        page->menuChosen(k.entry);
        advance(20);
        EXPECT_EQ(requests(), k.sent);
    }
    // Handing the lead over asks first; only Yes sends.
    screens->notes.clear();
    page->menuChosen(3629);
    advance(20);
    EXPECT_TRUE(requests().empty());
    const AlertOptions* alert = screens->first(EventConst::SHOW_ALERT)->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, ClientText::get(CorpsMemberInfoMediator::TEXT_HAND_OVER_ASK));
    // The No callback may be empty. Both answers are run on the same alert: No first, to show that
    // it sends nothing, then Yes.
    if (alert->noFun) alert->noFun();
    advance(20);
    EXPECT_TRUE(requests().empty());
    alert->yesFun();
    advance(20);
    EXPECT_EQ(requests(), (std::vector<Sent>{Sent{2056, Fields().byte(7).str("Ann")}}));

    // The whisper opens the chat board on "/Ann ".
    page->menuChosen(3632);
    advance(200);
    ASSERT_EQ(chat->count(EventConst::CHAT_WHISPER_SHOW), 1u);
    EXPECT_EQ(chat->first(EventConst::CHAT_WHISPER_SHOW)->body(EventConst::CHAT_WHISPER_SHOW)->text, "/Ann ");

    // The mark stays on Ann when an update moves her.
    Fields lvl;
    // Update kind 8 sets Ann's contribution to 500, above Bob's 9, so she moves from row 2 to row
    // 1.
    lvl.byte(8).str("Ann").intv(500);
    feed(2057, lvl);
    cells = rows();
    EXPECT_EQ(cells[1]->nameText->text(), "Ann");
    EXPECT_TRUE(cells[1]->selectBg->visible());
    // Row 2 now shows Bob. The mark follows the member and must not stay behind on the row.
    EXPECT_FALSE(cells[2]->selectBg->visible());
}

}  // namespace
