// The activity center on the display tree: the award check by open rows and
// store states, the tab chosen at each showing, the announcement and its
// links, the gift code, the sign-in calendar and its buttons, the online
// gifts counting on the fake clock and the degree tab's badges and rows.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ActivityPageFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveGifeMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityMainBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/GamePublicBoardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/ActiveAwardProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "WireFixture.h"
#include "rt/core/Runtime.h"
#include "rt/display/Stage.h"
#include "rt/platform/HeadlessPlatform.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "sdk/ServerInfoUtils.h"
#include "tool/ClientTextSeam.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Tab/TabBar.h"
#include "view/main/ActivityItem.h"
#include "view/wonderfulActivity/ActiveAwardCells.h"
#include "view/wonderfulActivity/GamePublicListCell.h"
#include "view/wonderfulActivity/SignInCells.h"

namespace {

using hud::Fields;
using hud::Sent;

// Positions in the openStr that openOnly writes: a '1' at index 48 opens the sign-in row, one at
// 16 the degree row. Both must stay below the 90 characters of that string.
constexpr int SIGN_IN_ROW_INDEX = 48, DEGREE_ROW_INDEX = 16;

using activitytest::FakeCrossFire;

// Shared ground for the board tests. State reaches the client as server replies through feed and
// its helpers, the fake clock moves by advance, and the outcome is read from mediators, stores,
// sent requests and recorded notes. The rows of openStr should be set before open, because the
// tabs are settled when the board is built.
class ActivityBoard : public hud::WireTest {
protected:
    // The base fixture comes up first, then the skins and the platform, so that both are in place
    // before showHud puts anything on the display tree. A failed assertion here makes gtest skip
    // the test body, so tests may use the three pointers without checking them again.
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("wonderfulActivitySwf", rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) +
                                                                              "/res/skins/wonderfulActivitySwf.xml"));
        rt::Platform::install(&platform);
        showHud();
        sign = rt::find<SignInRegisterProxy>();
        degree = rt::find<ActiveAwardProxy>();
        board = rt::find<ActivityMainBoardMediator>();
        ASSERT_TRUE(sign && degree && board) << "registered at start";
        // requests() hands over what was sent and forgets it, as the repeated calls in the tests
        // show. Calling it here drops the start-up traffic, so that a test's first comparison sees
        // its own requests alone.
        requests();
    }
    // The installed pointer leads to a member of this fixture, so it is taken back before the
    // fixture dies. newsURL is static and would otherwise carry one test's address into the next.
    void TearDown() override {
        rt::Platform::install(nullptr);
        ServerInfoUtils::newsURL.clear();
        WireTest::TearDown();
    }
    // Replaces the whole string, so rows opened by an earlier call close again. Indexes must lie
    // in 0 to 89, since the subscript is not range checked. {16, 48} gives ninety characters, '1'
    // at those two places and '0' elsewhere.
    void openOnly(const std::set<int>& indexes) {
        std::string s(90, '0');
        for (int i : indexes) s[size_t(i)] = '1';
        guide()->openStr = s;
    }
    // Delivers one server reply and runs the clock 20 ms on before the caller looks at the result.
    // Those 20 ms also count for gifts in progress.
    void feed(uint16_t op, const Fields& body) {
        reply(op, body);
        advance(20);
    }
    // Op 449: today 2026-12-28, these December days signed, price 10.
    void signState(const std::vector<int>& december) {
        // The signed days go out as a count followed by year, month and day for each, and the
        // price comes after them. For {1, 5} the body is 3, 2026, 12, 28, 2, 2026, 12, 1, 2026,
        // 12, 5, 10. Months on the wire run from 1.
        Fields f;
        f.intv(3).intv(2026).intv(12).intv(28).intv(int32_t(december.size()));
        for (int d : december) f.intv(2026).intv(12).intv(d);
        f.intv(10);
        feed(449, f);
    }
    // Op 1033: degree 35, tier 1 reached, tasks 1 and 4 (types 1 and 32).
    void degreeState(bool tierClaimed) {
        Fields f;
        // The short 2 is the number of task entries, and the next two lines must supply exactly
        // that many, each as two ints and a short. Adding a task means raising this count too.
        f.intv(35).intv(1).shortv(2);
        f.intv(1).intv(1).shortv(1);
        f.intv(4).intv(3).shortv(1);
        // The tiers already claimed close the body, as a short count and then the tier numbers.
        // With false the count is 0, which leaves the reached tier 1 still to take.
        if (tierClaimed) f.shortv(1).shortv(1);
        else f.shortv(0);
        feed(1033, f);
    }
    // Without a tab the board chooses for itself; with one, the wrapper carries a follow-up event
    // that switches to it after the board's own choice. The assertion at the end leaves this
    // helper but not the calling test.
    void open(std::optional<int32_t> tab = std::nullopt) {
        UIConstWrapper show(&GameConst::ACTIVITY_MAIN_CONST);
        if (tab) show = UIConstWrapper(&GameConst::ACTIVITY_MAIN_CONST, EventConst::ACTIVITY_MAIN_TAB_EVENT, *tab);
        send(EventConst::SHOW_UI, show);
        advance(100);
        ASSERT_TRUE(board->isStage());
    }
    // A missing tab bar, a missing tab and a hidden tab all read as false, so a false result does
    // not prove that the board was built.
    bool tabVisible(int tab) const {
        auto bar = board->menuTabBar ? board->menuTabBar->getBar(tab) : nullptr;
        return bar && bar->visible();
    }
    // Collects the texts of the recorded floating notices in order and skips notes without a text
    // body. Unlike requests() it clears nothing, so a second call returns the earlier notices
    // again and tests compare the growing count.
    std::vector<std::string> floated() const {
        std::vector<std::string> out;
        for (const auto* n : screens->named(EventConst::SYSTEM_MESSAGE_ADD))
            if (const auto* text = n->body(EventConst::SYSTEM_MESSAGE_ADD)) out.push_back(*text);
        return out;
    }
    rt::HeadlessPlatform platform{800, 480};
    std::shared_ptr<SignInRegisterProxy> sign;
    std::shared_ptr<ActiveAwardProxy> degree;
    std::shared_ptr<ActivityMainBoardMediator> board;
};

// One row of inputs with the result expected in award. The claimable flags describe the stores,
// not the rows, so a case can hold something to take behind a closed row.
struct CheckCase {
    std::set<int> open;
    std::vector<int> signedDays;  // of December; 28 is today
    bool giftClaimable;
    bool tierClaimable;
    bool award;
};

TEST_F(ActivityBoard, TheAwardCheckReadsTheOpenRowsAndTheStoresAlone) {
    const std::vector<CheckCase> cases = {
        {{}, {}, true, true, false},
        {{SIGN_IN_ROW_INDEX}, {}, false, false, true},  // today not signed
        {{SIGN_IN_ROW_INDEX}, {28}, false, true, false},
        {{SIGN_IN_ROW_INDEX}, {28}, true, false, true},  // signed, but a gift to take
        {{DEGREE_ROW_INDEX}, {}, false, true, true},
        {{DEGREE_ROW_INDEX}, {}, true, false, false},
    };
    // Every pass sends the open rows and all three states anew, so no case inherits from the one
    // before. In the third case the degree tier is claimable but row 16 is closed, and the check
    // must stay false.
    for (const auto& c : cases) {
        openOnly(c.open);
        signState(c.signedDays);
        // The first value is the online time in seconds, then come a count of 3 and one value per
        // gift. At 400 s the first gift can be taken, at 100 s it is still counting.
        feed(484, Fields().intv(c.giftClaimable ? 400 : 100).intv(3).intv(0).intv(0).intv(0));
        degreeState(!c.tierClaimable);
        EXPECT_EQ(board->hasAwardCheck(), c.award) << c.open.size() << " " << c.signedDays.size();
    }
    EXPECT_FALSE(board->hasComponent()) << "the check builds nothing";
    // Before any state arrives the day counts as not signed and the lists as empty.
    sign->today.reset();
    // The stores are emptied by hand to stand as they do before the first reply. With the sign-in
    // row open the unknown day gives true; with the degree row alone the empty list gives false.
    sign->allDays.clear();
    sign->onlineAwardList.clear();
    degree->activeAwards.clear();
    openOnly({SIGN_IN_ROW_INDEX, DEGREE_ROW_INDEX});
    EXPECT_TRUE(board->hasAwardCheck());
    openOnly({DEGREE_ROW_INDEX});
    EXPECT_FALSE(board->hasAwardCheck());
}

// Index 6 is neither the sign-in nor the degree row, so there is nothing to take at first, yet the
// badge shows because the board was never built. Once it is built, the update note clears the
// badge. Later the reply to 1033 brings it back without a separate update note.
TEST_F(ActivityBoard, TheBadgeShowsUntilTheBoardIsBuiltWithNothingToTake) {
    openOnly({6});
    send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
    EXPECT_TRUE(hud()->wonderfulActivityBtn->dotVisible()) << "never built";
    open();
    send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
    EXPECT_FALSE(hud()->wonderfulActivityBtn->dotVisible());
    openOnly({6, DEGREE_ROW_INDEX});
    degreeState(false);
    EXPECT_TRUE(hud()->wonderfulActivityBtn->dotVisible()) << "op 1033 runs the check";
}

TEST_F(ActivityBoard, TabsFollowTheRowsAtTheBuildAndTheChoiceEveryShowing) {
    openOnly({SIGN_IN_ROW_INDEX, DEGREE_ROW_INDEX, 49});
    signState({});
    degreeState(false);
    open();
    EXPECT_TRUE(tabVisible(0));
    EXPECT_TRUE(tabVisible(1));
    EXPECT_TRUE(tabVisible(2));
    EXPECT_FALSE(tabVisible(3)) << "the daily schedule stays hidden at the build";
    EXPECT_FALSE(tabVisible(4));
    EXPECT_TRUE(tabVisible(5));
    // Both the sign-in and the degree tab have something to take here, so this fixes their
    // priority. With the sign-in row alone the board opens on tab 1, and with no row open on tab
    // 0.
    EXPECT_EQ(board->selectedTab(), 2) << "the degree tab wins over an unsigned day";
    EXPECT_TRUE(board->tabMarked(1));
    EXPECT_TRUE(board->tabMarked(2));
    EXPECT_TRUE(board->pages()[2]->visible());
    EXPECT_FALSE(board->pages()[0]->visible());
    EXPECT_TRUE(rt::find<GamePublicBoardMediator>()->hasComponent()) << "built with the board";
    ASSERT_TRUE(board->menuTabBar->scrollRect());
    EXPECT_EQ(board->menuTabBar->scrollRect()->width, 720);

    // The gift code through the follow-up: the choice first, then tab 5.
    board->hide();
    advance(20);
    open(5);
    EXPECT_EQ(board->selectedTab(), 5);
    auto code = rt::find<ActiveGifeMediator>();
    ASSERT_TRUE(code->keyInputText);
    // Showing the gift-code tab also moves the keyboard focus into its input, so the player can
    // type at once.
    EXPECT_EQ(stage->focus(), code->keyInputText.get());
}

TEST_F(ActivityBoard, WithTheRowsClosedTheBoardOpensOnTheAnnouncement) {
    openOnly({});
    // Static text outside the fixture, which TearDown empties again.
    ServerInfoUtils::newsURL = "https://news.example/today";
    open();
    EXPECT_EQ(board->selectedTab(), 0);
    EXPECT_FALSE(tabVisible(1));
    EXPECT_FALSE(tabVisible(2));
    auto publicTab = rt::find<GamePublicBoardMediator>();
    ASSERT_TRUE(publicTab->titleText());
    EXPECT_NE(publicTab->titleText()->text().find("开服公告"), std::string::npos);
    publicTab->openNews();
    // The headless platform records the call instead of opening a browser, so the address can be
    // compared as handed over.
    ASSERT_EQ(platform.calls().size(), 1u);
    EXPECT_EQ(platform.calls()[0], (rt::RecordingPlatform::Call{"openURL", "https://news.example/today"}));
}

// openLink strips a leading "event:" and passes the rest to the platform, whatever the scheme.
// Whether an address may be opened is a separate question, put to rt::isOpenableUrl on the address
// that arrived: "event:forum.example" arrives as "forum.example" and is refused for want of a web
// scheme.
TEST(ActivityLinks, TheAnnouncementOpensOnlyWebAddresses) {
    rt::HeadlessPlatform platform{800, 480};
    rt::Platform::install(&platform);
    struct Case {
        std::string link, opened;
        bool opens;
    };
    for (const auto& c : std::vector<Case>{{"event:https://forum.example/a", "https://forum.example/a", true},
                                           {"http://forum.example/", "http://forum.example/", true},
                                           {"event:javascript:alert(1)", "javascript:alert(1)", false},
                                           {"event:file:///etc/passwd", "file:///etc/passwd", false},
                                           {"event:forum.example", "forum.example", false}}) {
        // Empties the record so that calls()[0] belongs to the present link.
        platform.clearCalls();
        GamePublicListCell::openLink(c.link);
        ASSERT_EQ(platform.calls().size(), 1u);
        EXPECT_EQ(platform.calls()[0].arg, c.opened);
        EXPECT_EQ(rt::isOpenableUrl(platform.calls()[0].arg), c.opens) << c.link;
    }
    rt::Platform::install(nullptr);
}

// Emptiness is the sole condition tested before sending: no text floats a notice and sends
// nothing, while two spaces go out untrimmed as a code of their own.
TEST_F(ActivityBoard, TheGiftCodeIsSentAsTypedAndAnEmptyOneFloats) {
    openOnly({});
    open(5);
    auto code = rt::find<ActiveGifeMediator>();
    ASSERT_TRUE(code->getBtn && code->keyInputText);
    tapAt(*code->getBtn);
    EXPECT_EQ(floated(), (std::vector<std::string>{ClientText::get(ActiveGifeMediator::TEXT_EMPTY)}));
    EXPECT_TRUE(requests().empty());
    code->keyInputText->setText("ABC");
    tapAt(*code->getBtn);
    code->keyInputText->setText("  ");
    tapAt(*code->getBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{487, Fields().str("ABC")}, {487, Fields().str("  ")}}));
}

TEST_F(ActivityBoard, TheCalendarSignsTodayAndMakesUpAPastDay) {
    openOnly({SIGN_IN_ROW_INDEX});
    signState({1, 5});
    open();
    EXPECT_EQ(board->selectedTab(), 1);
    auto tab = rt::find<SignInRegisterMediator>();
    ASSERT_TRUE(tab->hasComponent());
    // Five weeks of seven cells, starting on the Sunday before 1 December. Cell i is 29 November
    // plus i days, so day d of December sits at index d + 1: the 1st at 2, the 3rd at 4, the 31st
    // at 32.
    ASSERT_EQ(tab->cells().size(), 35u);
    // CalendarDate counts months from 0, so 10 is November, while the messages carry December as
    // 12. Code that moves a date between the two has to shift the month by one.
    EXPECT_EQ(tab->cells().front()->data()->date, (CalendarDate{2026, 10, 29}));
    EXPECT_EQ(tab->cells()[1]->x(), SignInRegisterMediator::CELL_WIDTH);
    EXPECT_EQ(tab->cells()[7]->y(), SignInRegisterMediator::CELL_HEIGHT);
    ASSERT_TRUE(tab->todayCell());
    EXPECT_EQ(tab->todayCell()->look(), RegisterCell::LOOK_TODAY);
    EXPECT_EQ(tab->cells().front()->look(), RegisterCell::LOOK_SELECTED) << "a day of November";
    EXPECT_TRUE(tab->cells()[2]->stamp()->visible()) << "1 December is signed";
    EXPECT_NE(tab->cells()[2]->dateText()->htmlText().find("e6ff90"), std::string::npos);
    // Cell 6 is 5 December, signed just like cell 2, yet its colour differs. Between these two it
    // is the weekday that decides the text colour, not the signature.
    EXPECT_NE(tab->cells()[6]->dateText()->htmlText().find("0eb7c1"), std::string::npos)
        << "a Saturday: " << tab->cells()[6]->dateText()->htmlText();

    // Today's cell does not react; the sign button signs it.
    tab->todayCell()->tap();
    EXPECT_FALSE(tab->selectedCell());
    EXPECT_TRUE(tab->registerEnabled());
    tapAt(*tab->registerBtn);
    EXPECT_EQ(requests(), (std::vector<Sent>{{448, Fields().intv(2026).intv(12).intv(28)}}));
    EXPECT_FALSE(sign->todayIsRegister()) << "only the reply signs";

    // The make-up button: a signed day no, a later day no, an unsigned past day yes.
    EXPECT_FALSE(tab->preRegisterEnabled());
    // The taps below follow the selection as well as the button. A later day does get selected,
    // and the tap on the November cell leaves that selection standing, so the button keeps
    // answering for 31 December until the 3rd is tapped.
    tab->cells()[2]->tap();
    EXPECT_FALSE(tab->preRegisterEnabled());
    tab->cells()[32]->tap();  // 31 December
    EXPECT_FALSE(tab->preRegisterEnabled());
    tab->cells()[0]->tap();  // 29 November does not react
    EXPECT_EQ(tab->selectedCell(), tab->cells()[32]);
    tab->cells()[4]->tap();  // 3 December
    ASSERT_TRUE(tab->preRegisterEnabled());
    EXPECT_EQ(tab->cells()[4]->look(), RegisterCell::LOOK_SELECTED);
    // The tap sends nothing yet. It raises an alert that names the price of 10 from signState, and
    // the request for 3 December leaves when yesFun runs, which the test calls in place of the
    // player.
    tapAt(*tab->preRegisterBtn);
    const auto alerts = screens->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    const AlertOptions* alert = alerts[0]->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert && alert->yesFun && alert->targetBtn);
    EXPECT_NE(alert->desc.find("10"), std::string::npos);
    EXPECT_EQ(*alert->targetBtn, AlertOptions::TodayKey(11));
    EXPECT_TRUE(requests().empty()) << "the alert asks first";
    alert->yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{448, Fields().intv(2026).intv(12).intv(3)}}));

    // The replies mark the days and disable the buttons.
    feed(448, Fields().intv(2026).intv(12).intv(3));
    EXPECT_TRUE(tab->cells()[4]->stamp()->visible());
    // The selected day has just become signed, so the make-up button goes off without a new tap.
    // The reply for the 28th does the same to the sign button.
    EXPECT_FALSE(tab->preRegisterEnabled());
    feed(448, Fields().intv(2026).intv(12).intv(28));
    EXPECT_FALSE(tab->registerEnabled());
    EXPECT_TRUE(sign->todayIsRegister());
}

// Pages run from 0 to 4 and showPage clamps its argument: seven steps forward stop at 4, and -3
// lands on 0. A new total from op 450 must not throw the player back from the page being read.
TEST_F(ActivityBoard, TheAwardPagerStopsAtItsEnds) {
    openOnly({SIGN_IN_ROW_INDEX});
    signState({});
    open();
    auto tab = rt::find<SignInRegisterMediator>();
    EXPECT_EQ(tab->page(), 0);
    EXPECT_EQ(tab->awardHolder()->numChildren(), 2);
    for (int i = 0; i < 7; ++i) tab->showPage(tab->page() + 1);
    EXPECT_EQ(tab->page(), 4);
    tab->showPage(-3);
    EXPECT_EQ(tab->page(), 0);
    feed(450, Fields().intv(9));
    tab->showPage(2);
    feed(450, Fields().intv(10));
    EXPECT_EQ(tab->page(), 2) << "a refresh of the total keeps the page";
}

TEST_F(ActivityBoard, OnlineGiftsCountOnTheFakeClockAndTheNextOneStarts) {
    openOnly({SIGN_IN_ROW_INDEX});
    signState({28});
    // Starts the online time at 100 s, shown as 01:40 and rising. The checks compare just the
    // start of the text, since opening the board lets a little more time pass.
    feed(484, Fields().intv(100).intv(3).intv(0).intv(0).intv(0));
    open(1);  // signed and nothing to take yet: the board itself opens on the announcement
    auto tab = rt::find<SignInRegisterMediator>();
    auto rows = tab->giftRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->view().timeText()->text().rfind("01:4", 0), 0u) << rows[0]->view().timeText()->text();
    EXPECT_EQ(rows[1]->view().timeText()->text(), ClientText::get(OnlienAwardCell::TEXT_LOCKED));
    EXPECT_FALSE(rows[0]->mark()->visible());
    // 201 s on top of 100 make about 301 s. That passes the first gift's time, and the second
    // starts counting from the same total, so its row reads 05:01 and not 00:01.
    advance(201000);
    EXPECT_EQ(sign->onlineAwardList[0]->state, OnlineAwardVo::CLAIMABLE);
    EXPECT_EQ(sign->onlineAwardList[1]->state, OnlineAwardVo::COUNTING);
    EXPECT_TRUE(rows[0]->mark()->visible());
    EXPECT_EQ(rows[1]->view().timeText()->text().rfind("05:0", 0), 0u) << rows[1]->view().timeText()->text();
    EXPECT_TRUE(board->hasAwardCheck()) << "signed, but a gift to take";
    // Both rows are tapped but one request follows: the counting row ignores its tap.
    rows[0]->view().tap();
    rows[1]->view().tap();
    EXPECT_EQ(requests(), (std::vector<Sent>{{485, Fields().intv(0)}}));
}

// One gift row by state: its time text, stamp, mark, hand cursor and grey.
TEST_F(ActivityBoard, AGiftRowShowsItsStateAndClaimsOnEveryTap) {
    // The flags name what the loop checks on the skin: the hasAwardSp stamp, the claim mark, the
    // hand cursor and a filter on gaySp.
    struct Case {
        int32_t state;
        std::string text;
        bool stamp, mark, hand, grey;
    };
    const std::string claimable = ClientText::get(OnlienAwardCell::TEXT_CLAIMABLE);
    // The counting case has to stay last. After the loop its gift is still in the row, and the
    // second half of the test goes on counting it.
    const std::vector<Case> cases = {
        {OnlineAwardVo::LOCKED, ClientText::get(OnlienAwardCell::TEXT_LOCKED), false, false, false, false},
        {OnlineAwardVo::CLAIMED, "", true, false, false, true},
        {OnlineAwardVo::CLAIMABLE, claimable, false, true, true, false},
        {OnlineAwardVo::COUNTING, "59:59", false, false, false, false},
    };
    auto row = rt::make<SignInRegisterListCell>();
    auto* skin = dynamic_cast<rt::DisplayObjectContainer*>(row->getChildAt(0).get());
    ASSERT_TRUE(skin && row->mark());
    // getTimer counts milliseconds, the gift's times are seconds.
    const int64_t now = rt::Runtime::get().getTimer() / 1000;
    for (const auto& c : cases) {
        auto gift = std::make_shared<OnlineAwardVo>();
        gift->id = 2;
        gift->state = c.state;
        gift->needTime = 3601;
        // The row shows elapsed time, not time left: 3599 s since the start read 59:59. One second
        // later it is 3600 s and 01:00:00, and after one more the 3601 s of needTime are reached
        // and the gift turns claimable.
        gift->startTime = now - 3599;
        // The gift is filled in before it is handed over, because setData draws the row from the
        // state and times it finds.
        row->setData(gift);
        EXPECT_TRUE(skin->visible());
        EXPECT_EQ(row->view().timeText()->text(), c.text) << c.state;
        EXPECT_EQ(skin->getChildByName("hasAwardSp")->visible(), c.stamp) << c.state;
        EXPECT_EQ(row->mark()->visible(), c.mark) << c.state;
        EXPECT_EQ(dynamic_cast<rt::Sprite*>(skin)->buttonMode(), c.hand) << c.state;
        EXPECT_EQ(!skin->getChildByName("gaySp")->filters().empty(), c.grey) << c.state;
        EXPECT_EQ(row->view().counting(), c.state == OnlineAwardVo::COUNTING) << c.state;
        if (c.state == OnlineAwardVo::CLAIMABLE) {
            std::string html = row->view().timeText()->htmlText();
            // Lower-cased first, so the search for the colour does not depend on how the markup
            // writes its hex digits.
            for (char& ch : html) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_NE(html.find("00ff00"), std::string::npos) << "claimable reads green: " << html;
        }
    }

    // From one hour on the hours show; at the gift's time the row turns
    // claimable, names the gift it reached and claims on every tap.
    auto reached = std::make_shared<hud::NoteLog>(std::vector<std::string>{EventConst::ONLINE_AWARD_ACTIVE_NEXT.name},
                                                  "ReachedNotes");
    rt::Facade::getInstance().registerMediator(reached);
    advance(1000);
    EXPECT_EQ(row->view().timeText()->text(), "01:00:00");
    advance(1000);
    EXPECT_EQ(row->view().gift()->state, OnlineAwardVo::CLAIMABLE);
    EXPECT_FALSE(row->view().counting());
    EXPECT_EQ(row->view().timeText()->text(), claimable);
    // The note carries the gift's id, 2, whereas the claim requests below carry 1: on the wire
    // gifts are numbered from 0.
    EXPECT_EQ(reached->bodies(EventConst::ONLINE_AWARD_ACTIVE_NEXT), (std::vector<int32_t>{2}));
    rt::Facade::getInstance().removeMediator("ReachedNotes");
    row->view().tap();
    row->view().tap();
    EXPECT_EQ(requests(), (std::vector<Sent>{{485, Fields().intv(1)}, {485, Fields().intv(1)}}));
    // Recycling hides the skin again, and setData is what shows it for the next gift.
    row->recycle();
    EXPECT_FALSE(skin->visible());
}

TEST_F(ActivityBoard, TheDegreeTabClaimsATierAndLeadsFromItsRows) {
    openOnly({DEGREE_ROW_INDEX});
    degreeState(false);
    open();
    auto tab = rt::find<ActiveAwardMediator>();
    ASSERT_TRUE(tab->hasComponent());
    ASSERT_EQ(tab->badges().size(), 4u);
    EXPECT_TRUE(tab->badges()[0]->canAwardSp()->visible());
    // The second tier asks for 60 while the degree stands at 35, which is why its badge ignores
    // the tap further down.
    EXPECT_EQ(tab->badges()[1]->digits()->text(), "60");
    EXPECT_EQ(tab->digits()->text(), "35");
    // One effect for the one tier that can be claimed; it goes away when the reply to 1041 marks
    // the tier as taken.
    EXPECT_EQ(tab->effectLayer()->numChildren(), 1);
    EXPECT_EQ(tab->strips()[1]->numChildren(), 2) << "tier 2 gives two items";
    ASSERT_TRUE(tab->barMask());
    // The mask is scaled in width to show progress, and a degree of 35 must fall strictly between
    // an empty and a full bar.
    EXPECT_GT(tab->barMask()->scaleX(), 0);
    EXPECT_LT(tab->barMask()->scaleX(), 1);

    tapAt(*tab->badges()[1]->skin());
    EXPECT_TRUE(requests().empty()) << "an unreached tier";
    tapAt(*tab->badges()[0]->skin());
    // Tiers are numbered from 1 in the request, unlike the gifts of op 485.
    EXPECT_EQ(requests(), (std::vector<Sent>{{1041, Fields().intv(1)}}));
    EXPECT_TRUE(board->tabMarked(2));
    feed(1041, Fields().intv(1).intv(1));
    EXPECT_TRUE(tab->badges()[0]->hasAwardSp()->visible());
    EXPECT_EQ(tab->effectLayer()->numChildren(), 0);
    EXPECT_FALSE(board->tabMarked(2)) << "the reply's check clears the mark";

    // Two groups; the corps-base row without a corps floats its notice.
    const auto groups = tab->groupCells();
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0]->rows().size(), 2u);
    auto base = groups[0]->rows()[0];
    // degreeState sends task 1 before task 4, so this order comes from the tab's sorting and not
    // from the message.
    EXPECT_EQ(base->data()->id, 4) << "in progress before done";
    tapAt(*base);
    EXPECT_EQ(floated(), (std::vector<std::string>{ClientText::get(7427)}));

    // A cross-fire board on the stage: asked first, closed on yes.
    auto crossFire = std::make_shared<FakeCrossFire>("CrossFireMediator");
    crossFire->initUI(rt::make<rt::Sprite>());
    // Mediators are looked up by name, so the registered one has to leave before the fake can take
    // over the same name.
    rt::Facade::getInstance().removeMediator("CrossFireMediator");  // the registered panel makes way
    rt::Facade::getInstance().registerMediator(crossFire);
    stage->addChild(crossFire->viewComponent());
    ASSERT_TRUE(crossFire->isStage());
    tapAt(*base);
    const auto asked = screens->named(EventConst::SHOW_ALERT);
    ASSERT_EQ(asked.size(), 1u);
    const AlertOptions* ask = asked[0]->body(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask && ask->yesFun);
    EXPECT_EQ(ask->id, 22308u);
    EXPECT_EQ(floated().size(), 1u) << "nothing until the answer";
    // Yes first closes the cross-fire board and then goes on with the row's original lead. There
    // is still no corps, so the same tap ends in a second notice.
    ask->yesFun();
    EXPECT_EQ(crossFire->closed, 1);
    EXPECT_EQ(floated().size(), 2u);
    rt::Facade::getInstance().removeMediator("CrossFireMediator");
    // Folding a group empties its row list and does not merely hide the rows.
    groups[0]->toggle();
    EXPECT_TRUE(groups[0]->rows().empty());
}

}  // namespace
