// The mail board and its write form on the display tree, against the
// store's packets: the pages of each tab, a row's look, opening and reading
// (the pane, the attachment cells, links), taking, replying, the two
// deletions, the select-all box, the unread count on the main screen, and
// the write form's send rule, limits and answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/SocialPickerBody.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/email/ReadEmailMediator.h"
#include "GameMvc/Mediator/email/SendEmailMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Proxy/email/EmailProxy.h"
#include "MailBytes.h"
#include "PacketBytes.h"
#include "TraceCapture.h"
#include "VO/GeneralVO.h"
#include "WireFixture.h"
#include "rt/core/Event.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/Tab/TabBar.h"
#include "view/comm/CheckBox.h"
#include "view/comm/HPageBar.h"
#include "view/email/AppendComponent.h"
#include "view/email/EmailInfoCell.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

using mailtest::Header;
using mailtest::header;

// The fields are id, kind, read flag, sender, title, time and attachment flag. Only C is read and
// only A has attachments. Each header of a list goes to the front, so the board shows these three
// as C, B, A: row 0 is C, row 1 is B and row 2 is A.
const Header A{101, 0, false, "系统", "A", "12-01", true};
const Header B{102, 1, false, "Tom", "<i>t", "12-02", false};
const Header C{103, 2, true, "Ann", "C", "12-03", false};

// n mails, ids 1 .. n, the odd ones from players, the first three read.
std::vector<Header> numbered(int n) {
    std::vector<Header> out;
    // Ids rise with age reversed: numbered(4) is shown as m4, m3, m2, m1, because the last header
    // of a list ends up first.
    for (int i = 1; i <= n; ++i)
        out.push_back({i, int8_t(i % 2), i <= 3, "p" + std::to_string(i), "m" + std::to_string(i), "t", false});
    return out;
}

// Runs the whole display against server replies made by hand. Tests feed bytes with mails() and
// body(), act with taps or setters, then compare what the board shows and what requests() returns.
// The store, the board and the form are the instances registered at start, so a change made
// through one is visible to the others.
class MailBoard : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // Installed before the HUD is shown; the link test later reads the recorded openURL calls
        // from this object.
        rt::Platform::install(&platform);
        // The skins come from the source tree and are registered before the HUD starts, so the
        // board finds its parts by name when it is opened.
        rt::registerSkinLibrary(ReadEmailMediator::LIBRARY,
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/emailSwf.xml"));
        showHud();
        store = rt::find<EmailProxy>();
        board = rt::find<ReadEmailMediator>();
        form = rt::find<SendEmailMediator>();
        // A fatal failure here makes gtest skip the test body, so the tests use the three pointers
        // without checking them again.
        ASSERT_TRUE(store && board && form) << "registered at start";
        // Records a single kind of note, the one that places the friend picker, which the reply
        // test counts.
        heard = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::SHOWSOCIAL_SHOW.name}, "MailHeard");
        rt::Facade::getInstance().registerMediator(heard);
    }
    void TearDown() override {
        // The platform is a member of this fixture and dies with it, so the installed pointer is
        // cleared before that can happen.
        rt::Platform::install(nullptr);
        WireTest::TearDown();
    }
    void mails(const std::vector<Header>& headers) {
        PacketBytes b;
        // The packet is a 16-bit count followed by that many headers; an empty vector sends just
        // the count 0.
        b.i16(int16_t(headers.size()));
        for (const auto& h : headers) header(b, h);
        reply(PacketConst::MAIL_LIST_INIT, b.bytes());
    }
    void open() {
        // The board is opened by the same note the game uses, with READ_EMAIL_INIT as its opening
        // event.
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::READ_EMAIL_INIT));
        advance(100);
        ASSERT_TRUE(board->isStage());
        // Requests and notes caused by the opening are thrown away, so a test's later checks see
        // only what its own steps cause. Mails must be fed before this call if the board is to
        // open with them.
        requests();
        screens->notes.clear();
    }
    void chooseTab(int tab) {
        board->menuTabBar->selectItemByIndex(tab);
        advance(50);
    }
    void body(int32_t id, const std::string& content, std::array<int32_t, 4> amounts,
              const std::vector<std::array<int32_t, 3>>& items) {
        PacketBytes b;
        // The order on the wire is id, text, four amounts (cash, money, gift, honor), an 8-bit
        // item count, then for each item a 32-bit id, a 16-bit count and a 32-bit expiry in
        // seconds.
        b.i32(id).text(content);
        for (int32_t a : amounts) b.i32(a);
        b.i8(int8_t(items.size()));
        for (const auto& i : items) b.i32(i[0]).i16(int16_t(i[1])).i32(i[2]);
        reply(PacketConst::MAIL_READ, b.bytes());
    }
    // The titles the four rows show ("" for an empty row).
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& row : board->rows()) out.push_back(row->field("nameText")->text());
        return out;
    }
    std::string pane(const char* name) const { return board->field(name)->text(); }
    bool shown(const char* part) const {
        // A part that does not exist counts as not shown.
        auto p = board->part(part);
        return p && p->visible();
    }
    // Greying is done with a display filter, so a part with no filter at all counts as normal.
    static bool greyed(const rt::DisplayObject& part) { return !part.filters().empty(); }
    // Rows are counted from 0 at the top of the shown page. The tap goes through the display tree
    // like a player's, while tick() below sets the box directly.
    void tapRow(int r) { tapAt(*board->rows()[size_t(r)]->skin()); }
    void tick(int r) { board->rows()[size_t(r)]->tickBox()->setSelected(true); }
    // Holds the alerts since screens->notes was last cleared, so clear the notes before counting.
    std::vector<AlertOptions> alerts() const { return screens->bodies(EventConst::SHOW_ALERT); }
    // The expected delete request: op 338, a 16-bit count, then the ids. The comparison is exact,
    // so the ids must be given in the order the board sends them.
    Sent deletion(const std::vector<int32_t>& ids) const {
        Fields f;
        f.shortv(int16_t(ids.size()));
        for (int32_t id : ids) f.intv(id);
        return {338, f};
    }

    rt::HeadlessPlatform platform{800, 480};
    testsupport::TraceCapture trace;
    std::shared_ptr<EmailProxy> store;
    std::shared_ptr<ReadEmailMediator> board;
    std::shared_ptr<SendEmailMediator> form;
    std::shared_ptr<NoteLog> heard;
};

// The page count is the mails divided by four, rounded up, but at least 1. Nine mails give 3
// pages, and since the newest come first the last page holds the oldest, m1, alone.
TEST_F(MailBoard, PagesHoldFourRowsAndTheLastPageItsRest) {
    struct Case {
        int mails;
        int pages;
        std::vector<std::string> lastPage;
    };
    const Case cases[] = {{0, 1, {"", "", "", ""}}, {4, 1, {"m4", "m3", "m2", "m1"}}, {9, 3, {"m1", "", "", ""}}};
    bool first = true;
    for (const auto& c : cases) {
        // A later list adds only ids not yet held, so the mails of the previous case must go
        // first. All three lists are emptied because they share the same mail objects.
        store->allEmails.clear(), store->sysEmails.clear(), store->plaEmails.clear();
        mails(numbered(c.mails));
        // The board is opened once, after the first list has arrived; the other cases change the
        // store under the open board.
        if (first) open();
        first = false;
        // The page count is renewed before the page is chosen, so that page 3 exists when the
        // nine-mail case asks for it. The rows are filled last.
        board->setMaxPage();
        board->pageBar()->setCurrentPage(c.pages);
        board->setPageEmail();
        EXPECT_EQ(board->maxPage(), c.pages) << c.mails;
        EXPECT_EQ(board->page(), c.pages) << c.mails;
        EXPECT_EQ(titles(), c.lastPage) << c.mails;
        for (const auto& row : board->rows())
            if (!row->data()) {
                EXPECT_FALSE(row->tickBox()->visible()) << "an empty row hides its tick box";
                EXPECT_FALSE(row->appendMark()->visible());
            }
    }
    // Deleting the only mail of page 3 moves the board back to page 2.
    reply(PacketConst::MAIL_DELETE_INDEXES, PacketBytes().i16(1).i32(1).bytes());
    // Eight mails remain, which fill two pages exactly: m9 to m6 on page 1 and m5 to m2 on page 2.
    EXPECT_EQ(board->maxPage(), 2);
    EXPECT_EQ(board->page(), 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"m5", "m4", "m3", "m2"}));
}

TEST_F(MailBoard, AnEmptyMailboxOffersNothingToDelete) {
    // No list has been fed, so the board must cope with a store that has never held a mail.
    open();
    EXPECT_EQ(board->maxPage(), 1);
    EXPECT_FALSE(board->selectAll()->selected());
    EXPECT_TRUE(greyed(*board->part("delSelectButton"))) << "the delete button is disabled";
    // The button itself reacts, but with no read mail in the list there is nothing to ask about,
    // so no alert is raised and no request can follow.
    tapAt(*board->part("delAllButton"));
    EXPECT_TRUE(alerts().empty()) << "deleting read mails of an empty list asks nothing";
    // With no mail open the pane offers neither reply nor take, and the attachment row stays
    // hidden.
    EXPECT_FALSE(shown("reSendButton"));
    EXPECT_FALSE(shown("pickButton"));
    EXPECT_FALSE(board->appendRow()->skin()->visible());
}

TEST_F(MailBoard, TheBoardOpensOnAllMailAndTheTabsShowTheirKinds) {
    mails({A, B, C});
    open();
    EXPECT_EQ(board->tab(), 0);
    EXPECT_EQ(titles(), (std::vector<std::string>{"C", "<i>t", "A", ""})) << "the title as typed";
    struct Case {
        int tab;
        std::vector<std::string> rows;
    };
    // The order of the cases matters: the loop ends on tab 0, where row 0 is C and row 2 is A, as
    // the checks below expect.
    for (const auto& c :
         std::vector<Case>{{1, {"A", "", "", ""}}, {2, {"C", "<i>t", "", ""}}, {0, {"C", "<i>t", "A", ""}}}) {
        chooseTab(c.tab);
        EXPECT_EQ(titles(), c.rows) << c.tab;
    }
    // A row: kind, sender, the time after text 116; a read row greys all but
    // its time; the attachment mark follows hasAppends.
    const auto& rowC = board->rows()[0];
    // C has kind 2 and gets text 107, the same as B with kind 1; kind 0, as in A, gets text 106.
    EXPECT_EQ(rowC->field("typeText")->text(), InfoXmlUtild::getClientInfo(107));
    EXPECT_EQ(rowC->field("senderText")->text(), "Ann");
    EXPECT_EQ(rowC->field("timerText")->text(), InfoXmlUtild::getClientInfo(116) + "12-03");
    EXPECT_TRUE(greyed(*rowC->field("nameText")));
    EXPECT_TRUE(greyed(*rowC->field("typeText")));
    EXPECT_FALSE(greyed(*rowC->field("timerText")));
    const auto& rowA = board->rows()[2];
    EXPECT_EQ(rowA->field("typeText")->text(), InfoXmlUtild::getClientInfo(106));
    EXPECT_FALSE(greyed(*rowA->field("nameText")));
    EXPECT_TRUE(rowA->appendMark()->visible());
    // Row 1 is B, whose header says it has no attachments.
    EXPECT_FALSE(board->rows()[1]->appendMark()->visible());

    // Reopening on tab 0 keeps the page; from another tab it comes back to
    // tab 0, page 1.
    chooseTab(2);
    // The opening event is sent again while the board is already on the stage; the board must
    // leave tab 2 by itself.
    send(EventConst::READ_EMAIL_INIT);
    advance(50);
    EXPECT_EQ(board->tab(), 0);
}

TEST_F(MailBoard, OpeningAMailAsksForItsBodyOnceAndThePaneShowsIt) {
    mails({A, B, C});
    open();
    tapRow(1);  // B
    // The request carries nothing but the mail's id. Reading requests() also empties it, so each
    // later check starts from nothing.
    EXPECT_EQ(requests(), (std::vector<Sent>{{337, Fields().intv(102)}}));
    EXPECT_TRUE(board->rows()[1]->highlighted());
    EXPECT_EQ(pane("nameText"), "") << "the pane waits for the body";
    body(102, "<b>hi</b> <a href='event:https://forum.example/'>site</a>", {0, 0, 0, 0}, {});
    EXPECT_EQ(pane("nameText"), "<i>t(" + InfoXmlUtild::getClientInfo(107) + ")") << "the title escaped, as typed";
    EXPECT_EQ(pane("senderText"), "Tom");
    // text() gives the plain text, so the tags of the body are gone here, unlike those of the
    // title, which are shown as characters.
    EXPECT_EQ(pane("contentText"), "hi site");
    // The format is read from the first character, the h, which lies inside the bold tags.
    EXPECT_TRUE(board->field("contentText")->getTextFormat(0, 1).bold.value_or(false)) << "the body's rich text";
    EXPECT_TRUE(shown("reSendButton")) << "a player's mail can be answered";
    EXPECT_FALSE(shown("pickButton"));
    EXPECT_TRUE(shown("noBgSp"));
    EXPECT_TRUE(greyed(*board->rows()[1]->field("nameText"))) << "an opened mail turns grey";

    // A link of the content opens as a web address; an empty one does nothing.
    for (const std::string link : {"https://forum.example/", ""}) {
        platform.clearCalls();
        // The event is built by hand with the address alone, without the "event:" prefix that the
        // link has in the body.
        rt::TextEvent tap(rt::TextEvent::LINK, link);
        board->field("contentText")->dispatchEvent(tap);
        EXPECT_EQ(platform.calls().size(), link.empty() ? 0u : 1u);
        if (!link.empty()) {
            EXPECT_EQ(platform.calls()[0], (rt::RecordingPlatform::Call{"openURL", link}));
        }
    }

    // Tapping C, then B again: B's kept body shows without a request.
    tapRow(0);
    // C's body has never been sent, so this tap does ask for it. That request stays unanswered
    // until the end of the test.
    EXPECT_EQ(requests().size(), 1u);
    tapRow(1);
    EXPECT_EQ(requests(), std::vector<Sent>{});
    EXPECT_EQ(pane("senderText"), "Tom");
    // The highlight moves with the tap, so just one of the two rows has it.
    EXPECT_FALSE(board->rows()[0]->highlighted());
    EXPECT_TRUE(board->rows()[1]->highlighted());

    // A body that comes after another mail was opened greys its row only.
    body(103, "late", {0, 0, 0, 0}, {});
    EXPECT_EQ(pane("senderText"), "Tom");
}

TEST_F(MailBoard, AttachmentsShowAsCellsAndTakingThemClearsThePane) {
    mails({A, B, C});
    open();
    tapRow(2);  // A
    // Cash 100 and gift 5 become two cells, the amounts of 0 give none, and the item comes after
    // them: three cells in use.
    body(101, "a", {100, 0, 5, 0}, {{110000001, 2, 3600}});
    // Drops the body request made by the tap, so the check after the take button sees the take
    // request alone.
    requests();
    auto row = board->appendRow();
    ASSERT_TRUE(row->skin()->visible());
    EXPECT_TRUE(shown("pickButton"));
    EXPECT_FALSE(shown("noBgSp"));
    EXPECT_FALSE(shown("reSendButton")) << "a system mail has no reply";
    // 145402401 is the cash cell and 145402402 the gift cell; 0 stands for an empty slot.
    const int32_t wanted[] = {145402401, 145402402, 110000001, 0, 0};
    for (size_t s = 0; s < AppendComponent::SLOTS; ++s) {
        const ItemVoPtr item = row->cells()[s]->itemVo();
        EXPECT_EQ(item ? item->id : 0, wanted[s]) << s;
    }
    const ItemVoPtr timed = row->cells()[2]->itemVo();
    EXPECT_EQ(timed->currentStack, 2);
    // The packet's expiry of 3600 seconds is held in milliseconds: 3600 * 1000 = 3600000.
    EXPECT_EQ(timed->countdownTime, 3600000);
    EXPECT_FALSE(timed->isCountdownTime) << "a fixed duration, not a running countdown";

    tapAt(*board->part("pickButton"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{344, Fields().intv(101)}}));
    // The pane changes only on this answer. The packet holds the mail's id and a success flag.
    reply(PacketConst::MAIL_FETCH_ATTACHMENT, PacketBytes().i32(101).boolean(true).bytes());
    EXPECT_FALSE(shown("pickButton"));
    EXPECT_TRUE(shown("noBgSp"));
    EXPECT_FALSE(row->skin()->visible());
    EXPECT_FALSE(board->rows()[2]->appendMark()->visible()) << "the row loses its mark";
}

// Four amounts and three items make seven attachments for five slots. The unknown item has the
// fifth place and keeps it as an empty slot: the known items behind it do not move up.
TEST_F(MailBoard, OnlyFiveAttachmentsShowAndAnUnknownOneLeavesItsSlotEmpty) {
    mails({A});
    open();
    tapRow(0);
    body(101, "a", {1, 2, 3, 4}, {{999999999, 1, -2}, {110000001, 1, -2}, {110000002, 1, -2}});
    const auto& cells = board->appendRow()->cells();
    // The currency cells follow the order cash, money, gift, honor, which is why 145402403 stands
    // before 145402402.
    const int32_t wanted[] = {145402401, 145402403, 145402402, 145402408, 0};
    for (size_t s = 0; s < AppendComponent::SLOTS; ++s) {
        const ItemVoPtr item = cells[s]->itemVo();
        EXPECT_EQ(item ? item->id : 0, wanted[s]) << s;
    }
    EXPECT_EQ(trace.count("999999999"), 1u) << "one line names the unknown id";
    EXPECT_EQ(store->getEmailById(101)->appends.size(), 7u) << "the store keeps all seven";
}

TEST_F(MailBoard, TheDeleteButtonSendsTheTickedMailsAndTheOtherTheReadOnes) {
    mails({A, B, C});
    // Feeding the body before the board opens marks A as read without a tap, so A and C are the
    // read mails and B is the unread one.
    body(101, "a", {0, 0, 0, 0}, {});  // A read, its attachments untaken
    open();
    EXPECT_TRUE(greyed(*board->part("delSelectButton")));
    tick(0);  // C
    EXPECT_FALSE(greyed(*board->part("delSelectButton")));
    tapAt(*board->part("delSelectButton"));
    // The ticked mail goes out at once, without an alert, and the store waits for the server's
    // answer before it drops anything.
    EXPECT_EQ(requests(), std::vector<Sent>{deletion({103})}) << "no question";
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(store->allEmails.size(), 3u) << "mails leave only when the server names them";

    // Deleting read mails asks the tab's question; yes sends the read mails
    // of that tab only (also those with attachments left), no nothing.
    struct Case {
        int tab;
        uint32_t question;
        std::vector<int32_t> ids;
    };
    // The ids come in list order, newest first, so tab 0 sends 103 before 101. B is unread and
    // appears in no case.
    for (const auto& c : std::vector<Case>{{0, 110, {103, 101}}, {1, 111, {101}}, {2, 112, {103}}}) {
        chooseTab(c.tab);
        // Each tab's alert must be the only one held, since the checks read the first entry.
        screens->notes.clear();
        tapAt(*board->part("delAllButton"));
        ASSERT_EQ(alerts().size(), 1u) << c.tab;
        const AlertOptions alert = alerts()[0];
        EXPECT_EQ(alert.id, c.question);
        EXPECT_TRUE(alert.isMask && alert.hasNoBtn);
        // The alert has a no button but no function behind it, so choosing no sends nothing.
        EXPECT_FALSE(alert.noFun);
        EXPECT_EQ(requests(), std::vector<Sent>{});
        // Calls the alert's function directly in place of a tap on yes; the request may go out
        // only now.
        alert.yesFun();
        send(EventConst::HIDE_ALERT);  // the alert's own yes would close it
        EXPECT_EQ(requests(), std::vector<Sent>{deletion(c.ids)}) << c.tab;
    }

    // The server's deletion of the mail the pane shows empties the pane.
    chooseTab(0);
    tapRow(2);  // A, its body held
    EXPECT_EQ(pane("senderText"), "系统");
    reply(PacketConst::MAIL_DELETE_INDEXES, PacketBytes().i16(1).i32(101).bytes());
    EXPECT_EQ(pane("senderText"), "");
    EXPECT_EQ(titles(), (std::vector<std::string>{"C", "<i>t", "", ""}));

    // The server deletes the ticked C: nothing is ticked any more.
    EXPECT_FALSE(greyed(*board->part("delSelectButton")));
    reply(PacketConst::MAIL_DELETE_INDEXES, PacketBytes().i16(1).i32(103).bytes());
    EXPECT_TRUE(greyed(*board->part("delSelectButton")));
}

// Four mails fill one page exactly, in the order C, B, S, A, so every row has a mail and all four
// boxes can be checked.
TEST_F(MailBoard, TheSelectAllBoxTicksTheListAndFollowsTheChosenTab) {
    mails({A, {104, 0, false, "s", "S", "t", false}, B, C});
    open();
    auto* box = board->selectAll();
    // Setting the box ticks the mails in the store, not just the shown rows; the rows and the
    // delete button then follow.
    box->setSelected(true);
    for (const auto& mail : store->allEmails) EXPECT_TRUE(mail->selected);
    EXPECT_FALSE(greyed(*board->part("delSelectButton")));
    for (const auto& row : board->rows()) EXPECT_TRUE(row->tickBox()->selected());

    // All ticked on tab 0: tab 1 shows the box ticked.
    chooseTab(1);
    // On a change of tab the box is set from the mails of the new tab: both system mails are
    // ticked, so it stays ticked.
    EXPECT_TRUE(box->selected());
    // One system mail unticked by hand (the box stays), then tab 0 unticks
    // the box and with it every mail of tab 0 ...
    board->rows()[0]->tickBox()->setSelected(false);
    EXPECT_TRUE(box->selected()) << "a row's tick does not change the box";
    // Three of the four mails are still ticked here. The box must turn off because not all are,
    // and turning it off clears the remaining three.
    chooseTab(0);
    EXPECT_FALSE(box->selected());
    for (const auto& mail : store->allEmails) EXPECT_FALSE(mail->selected);
    EXPECT_TRUE(greyed(*board->part("delSelectButton")));

    // ... while the ticks of one kind survive on the other tabs: tick the
    // player mails on tab 2, choose tab 1 (a system mail unticked: the box
    // turns over and clears system ticks), then tab 2 ticks the box again
    // and changes no mail.
    chooseTab(2);
    // Only B and C are on this tab, so the system mails stay unticked.
    box->setSelected(true);
    chooseTab(1);
    EXPECT_FALSE(box->selected());
    // Both player mails kept their ticks while tab 1 was shown, so the box turns on again.
    chooseTab(2);
    EXPECT_TRUE(box->selected());
    for (const auto& mail : store->plaEmails) EXPECT_TRUE(mail->selected);
    for (const auto& mail : store->sysEmails) EXPECT_FALSE(mail->selected);
}

TEST_F(MailBoard, ANewMailMovesTheRowsOfTheShownPageDown) {
    mails(numbered(6));
    open();
    // Six mails make two pages: m6 to m3 on the first, m2 and m1 on the second.
    board->pageBar()->setCurrentPage(2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"m2", "m1", "", ""}));
    // The temporary buffer gives header() an object to write to and lives until the whole
    // expression ends, so its bytes are read before it is destroyed.
    reply(PacketConst::MAIL_RECEIVE_NEW,
          header(*std::make_unique<PacketBytes>(), {7, 1, false, "x", "m7", "t", false}).bytes());
    // The page number stays while the content shifts by one: m7 enters page 1 at the top and
    // pushes m3 onto page 2.
    EXPECT_EQ(board->page(), 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"m3", "m2", "m1", ""}));
}

TEST_F(MailBoard, HostileTitlesAndSendersShowAsTyped) {
    // The title also holds an entity, which must show as its five characters and not as a single
    // ampersand.
    const std::string title = "<font color='#ff0000'>x</font>&amp;", sender = "<a href='event:evil'>Bob</a>";
    mails({{201, 1, false, sender, title, "<b>t", false}});
    open();
    const auto& row = board->rows()[0];
    EXPECT_EQ(row->field("nameText")->text(), title);
    EXPECT_EQ(row->field("senderText")->text(), sender);
    tapRow(0);
    body(201, "ok", {0, 0, 0, 0}, {});
    // The pane puts the kind's text in brackets after the title, so the title's markup must be
    // neutral even when joined with other text.
    EXPECT_EQ(pane("nameText"), title + "(" + InfoXmlUtild::getClientInfo(107) + ")");
    EXPECT_EQ(pane("senderText"), sender);
    EXPECT_EQ(board->field("nameText")->linkAt(2, 5), "") << "no markup of the title reaches the field";
}

TEST_F(MailBoard, TheUnreadCountSetsTheMailBadgeAndThePromptIcon) {
    enterGame(openString({1, 2, 3, 6, 7, 8}));
    enterCity();
    auto bar = rt::find<RightBottomMediator>();
    auto row = rt::find<PromptListMediator>();
    ASSERT_TRUE(bar && bar->emailBtn && row);
    // Looks the badge up afresh at each call and gives null if the button has no such child, so
    // the checks never use an outdated pointer.
    auto badge = [&]() -> std::shared_ptr<rt::DisplayObject> {
        auto* b = dynamic_cast<rt::DisplayObjectContainer*>(bar->emailBtn.get());
        return b ? b->getChildByName("iconbitmap") : nullptr;
    };
    // A and B are unread, so the count becomes 2 and both signs appear.
    mails({A, B, C});
    ASSERT_TRUE(badge());
    EXPECT_TRUE(badge()->visible());
    ASSERT_TRUE(row->email()) << "the prompt row shows its mail icon";
    screens->notes.clear();
    tapAt(*row->email());
    const auto shownUi = screens->bodies(EventConst::SHOW_UI);
    ASSERT_EQ(shownUi.size(), 1u);
    EXPECT_EQ(shownUi[0].uiConst, &GameConst::READ_EMAIL_CONST);
    advance(100);
    ASSERT_TRUE(board->isStage());
    // Rows 1 and 2 are B and A, the two unread mails; C in row 0 is read from the start. Each body
    // that arrives lowers the count by one, to 0.
    for (int r : {1, 2}) {
        tapRow(r);
        body(r == 1 ? 102 : 101, "x", {0, 0, 0, 0}, {});
    }
    EXPECT_FALSE(badge()->visible()) << "every mail read";
    // The icon is removed altogether, while the badge stays on its button and is merely hidden.
    EXPECT_FALSE(row->email());
}

TEST_F(MailBoard, ReplyOpensTheWriteFormWithTheSender) {
    mails({A, B, C});
    open();
    tapRow(1);
    body(102, "hi", {0, 0, 0, 0}, {});
    // Drops earlier placements of the picker, so that the one counted below comes from the reply.
    heard->notes.clear();
    tapAt(*board->part("reSendButton"));
    advance(50);
    EXPECT_EQ(board->tab(), ReadEmailMediator::WRITE_TAB);
    EXPECT_TRUE(board->sendView()->visible());
    EXPECT_FALSE(board->readView()->visible());
    EXPECT_EQ(form->recipientField()->text(), "Tom");
    const auto picker = heard->bodies(EventConst::SHOWSOCIAL_SHOW);
    ASSERT_EQ(picker.size(), 1u) << "the friend picker is placed at each showing of the tab";
    EXPECT_EQ(picker[0].view, board->sendView());
    EXPECT_EQ(picker[0].x, 23);
    EXPECT_EQ(picker[0].y, 58);
    EXPECT_EQ(picker[0].mode, 2);

    // A pick of the friend picker replaces the recipient.
    auto picked = std::make_shared<GeneralVO>();
    // Only the name is filled in, as it is all the form needs for the recipient.
    picked->name = "Ann";
    send(EventConst::SOCIAL_ITEM_SELECTED, picked);
    EXPECT_EQ(form->recipientField()->text(), "Ann");
}

TEST_F(MailBoard, TheSendButtonFollowsTheThreeTexts) {
    const std::string placeholder = InfoXmlUtild::getClientInfo(SendEmailMediator::TEXT_PLACEHOLDER);
    struct Case {
        std::string title, recipient, content;
        bool enabled;
    };
    // The title must not be empty or the placeholder, the recipient must not be empty, and the
    // content needs at least one character that is not white space. The title is not trimmed, so a
    // single blank is enough for it.
    const Case cases[] = {
        {"t", "Tom", "hi", true},     {"", "Tom", "hi", false}, {placeholder, "Tom", "hi", false},
        {"t", "", "hi", false},       {"t", "Tom", "", false},  {"t", "Tom", "   \n", false},
        {"t", "Tom", "  \n x", true}, {" ", "Tom", "hi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SendEmailMediator::canSend(c.title, c.recipient, c.content), c.enabled)
            << "[" << c.title << "] [" << c.recipient << "] [" << c.content << "]";
}

TEST_F(MailBoard, TheWriteFormSendsAsTypedAndEmptiesOnlyOnSuccess) {
    open();
    // The write form is reached through its tab, here with no mail opened and so with no recipient
    // filled in.
    chooseTab(ReadEmailMediator::WRITE_TAB);
    auto title = form->titleField(), recipient = form->recipientField(), content = form->contentField();
    const std::string placeholder = InfoXmlUtild::getClientInfo(SendEmailMediator::TEXT_PLACEHOLDER);
    EXPECT_EQ(title->text(), placeholder);
    EXPECT_EQ(title->textColor(), SendEmailMediator::PLACEHOLDER_COLOUR);
    EXPECT_FALSE(form->sendEnabled());
    EXPECT_TRUE(greyed(*form->sendButton()));

    // The event is sent by hand in place of a tap into the field.
    rt::FocusEvent focus(rt::FocusEvent::FOCUS_IN);
    title->dispatchEvent(focus);
    EXPECT_EQ(title->text(), "") << "focus removes the placeholder";
    // The limits: 20, 15 and 200 characters can be typed.
    title->typeText(std::string(21, 'a'));
    recipient->typeText(std::string(16, 'b'));
    content->typeText(std::string(201, 'c'));
    EXPECT_EQ(title->text().size(), 20u);
    EXPECT_EQ(recipient->text().size(), 15u);
    EXPECT_EQ(content->text().size(), 200u);
    EXPECT_TRUE(form->sendEnabled());

    title->setText("<b>T</b>"), recipient->setText("Tom"), content->setText("a\nb");
    // The texts were set by code, so the change event that typing would cause is sent by hand to
    // make the form look at its fields again.
    rt::Event change(rt::Event::CHANGE);
    content->dispatchEvent(change);
    requests();
    tapAt(*form->sendButton());
    // The order on the wire is recipient, title, content. The tags and the line break go out
    // unchanged.
    Fields sent;
    sent.str("Tom").str("<b>T</b>").str("a\nb");
    EXPECT_EQ(requests(), (std::vector<Sent>{{352, sent}}));

    // A refusal leaves the form as typed; success empties it.
    reply(PacketConst::MAIL_SEND, PacketBytes().boolean(false).bytes());
    EXPECT_EQ(recipient->text(), "Tom");
    EXPECT_TRUE(form->sendEnabled());
    // Emptying puts the placeholder back into the title, which by itself is enough to disable the
    // send button again.
    reply(PacketConst::MAIL_SEND, PacketBytes().boolean(true).bytes());
    EXPECT_EQ(title->text(), placeholder);
    EXPECT_EQ(recipient->text(), "");
    EXPECT_EQ(content->text(), "");
    EXPECT_FALSE(form->sendEnabled());
    EXPECT_TRUE(greyed(*form->sendButton()));
    EXPECT_FALSE(form->viewComponent() == nullptr);
    auto* view = dynamic_cast<rt::DisplayObjectContainer*>(form->viewComponent().get());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->getChildByName("noBtn")->visible());
}

}  // namespace
}  // namespace hud
