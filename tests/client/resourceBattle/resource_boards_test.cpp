// The resource battle's screens on the display tree: the sign-up board's
// buttons by the war's state, its countdowns, the site rows' marks and
// colours, the signed-corps rows, the reward slots and the paid claim; the
// in-room panel's states, its countdown digits and award text.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleInfoMediator.h"
#include "GameMvc/Mediator/resourceBattle/ResourceFightInfoMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "ResourceBattleFixture.h"
#include "VO/newSence/RoomVO.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/VList.h"
#include "view/resourceBattle/ResourceCopyCell.h"
#include "view/resourceBattle/SignupItemCell.h"

namespace hud {
namespace {

std::string textOf(const std::shared_ptr<rt::DisplayObject>& part) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part);
    return field ? field->text() : std::string("<none>");
}

// Returns 0 for a part that is missing or not a clip. The cases compare with frames 1 and 2, so
// such a part fails them.
int frameOf(const std::shared_ptr<rt::DisplayObject>& part) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(part);
    return clip ? clip->currentFrame() : 0;
}

// The two helpers return a list's cells from top to bottom and leave out those without data, so an
// index into the result is a row position on the screen.
class ResourceBoards : public ResourceBattleTest {
protected:
    std::vector<std::shared_ptr<ResourceCopyCell>> copyCells(const ResourceBattleSignupMediator& board) {
        return board.copyList()->cellsFromTop<ResourceCopyCell>(
            [](const ResourceCopyCell& c) { return bool(c.site()); });
    }
    std::vector<std::shared_ptr<SignupItemCell>> signupCells(const ResourceBattleSignupMediator& board) {
        return board.signupList()->cellsFromTop<SignupItemCell>(
            [](const SignupItemCell& c) { return c.data().has_value(); });
    }
};

// The sign-up button and the signed-up flag exclude each other and appear only while the war is
// not running. Once it runs, the next entry decides: a positive time shows the countdown text, and
// 0 or -1 shows the enter button, which flickers only for 0.
TEST_F(ResourceBoards, TheButtonsFollowTheWarsState) {
    struct Row {
        const char* what;
        bool signedUp;
        int32_t next;  // below -1: the war does not run
        bool sign, flag, enter, nextText, flicker;
    };
    const Row rows[] = {
        {"not running, not signed up", false, -2, true, false, false, false, false},
        {"not running, signed up", true, -2, false, true, false, false, false},
        {"running, 125 s to the entry", false, 125, false, false, false, true, false},
        {"running, the entry open", false, 0, false, false, true, false, true},
        {"running, no next entry", false, -1, false, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto board = openBoard(warState(3, row.signedUp, 60, threeSites(), row.next));
        ASSERT_TRUE(board);
        EXPECT_EQ(board->signBtn->visible(), row.sign);
        EXPECT_EQ(board->signupFlag->visible(), row.flag);
        EXPECT_EQ(board->enterBtn->visible(), row.enter);
        // Leaves out the first row alone, the one neither running nor signed up.
        if (row.next != -2 || row.signedUp) {
            EXPECT_EQ(board->nextTimeTxt->visible(), row.nextText);
        }
        EXPECT_EQ(board->enterFlickers(), row.flicker);
        // The flicker is drawn with filters on the button, so they must be gone whenever it does
        // not flicker.
        EXPECT_EQ(!board->enterBtn->filters().empty(), row.flicker);
    }
    auto board = rt::find<ResourceBattleSignupMediator>();
    // 125 seconds are two minutes and five seconds. The hours are left out below one hour.
    auto next = StringTool::replace(ClientText::get(ResourceBattleSignupMediator::TEXT_NEXT_TIME), "{p0}", "02:05");
    reply(STARTED, Fields().byte(1).intv(1).str("x").str(OWN).intv(125));
    EXPECT_EQ(textOf(board->nextTimeTxt), next) << "the start value at once";
    advance(1050);
    EXPECT_EQ(textOf(board->nextTimeTxt),
              StringTool::replace(ClientText::get(ResourceBattleSignupMediator::TEXT_NEXT_TIME), "{p0}", "02:04"));
    // The packet after this is empty of entries, so the stored 3600 survives it while the board is
    // redrawn. A full hour brings in the hour digits: 01:00:00.
    battle->setNextTime(3600);
    reply(STARTED, Fields().byte(1).intv(0));
    EXPECT_EQ(textOf(board->nextTimeTxt),
              StringTool::replace(ClientText::get(ResourceBattleSignupMediator::TEXT_NEXT_TIME), "{p0}", "01:00:00"));
    board->hide();
    advance(50);
    EXPECT_FALSE(board->enterFlickers());
}

// The seconds come from the war state, and the board counts them down by itself. The corps level
// of the same packet selects the frame of the level display: 1 with a level, 2 for level 0.
TEST_F(ResourceBoards, TheSignUpCountdownAndTheCorpsLevel) {
    auto board = openBoard(warState(3, false, 90, threeSites()));
    ASSERT_TRUE(board);
    // openBoard lets 50 ms pass after the packet, so 1100 ms have gone by in all: one tick, 90 - 1
    // = 89 seconds.
    advance(1050);
    EXPECT_EQ(textOf(board->endText), "00:01:29");
    // Goes well past the end of the 90 seconds; the display has to stop at zero and not run below
    // it.
    advance(90 * 1000);
    EXPECT_EQ(textOf(board->endText), "00:00:00");
    EXPECT_EQ(frameOf(board->myInfoMc), 1);
    EXPECT_EQ(textOf(rt::skinPart(board->myInfoMc.get(), "label", "test")), "Lv.3");
    // A packet that already arrives with 0 seconds shows the closing text instead of the zero
    // digits left by a countdown that ran out.
    reply(INIT, warState(0, false, 0, threeSites()));
    EXPECT_EQ(textOf(board->endText), ClientText::get(ResourceBattleSignupMediator::TEXT_SIGNUP_OVER));
    EXPECT_EQ(frameOf(board->myInfoMc), 2);
}

TEST_F(ResourceBoards, SiteRowsShowTheirMarksAndTheChoiceFollowsTheRules) {
    auto sites = threeSites();
    auto board = openBoard(warState(3, false, 0, sites));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->selectedCopy->id, 1102) << "the own site with an unclaimed reward";
    // The list has five sites and shows three rows, so it is moved to its end to bring 1101, 1102
    // and 1103 into view.
    board->copyList()->slide(-1000);
    auto cells = copyCells(*board);
    ASSERT_EQ(cells.size(), 3u) << "three rows in view";
    struct Row {
        int32_t id;
        uint32_t colour;
        bool soon, closed, name, arrow;
    };
    // At corps level 3 the need of 1102 is met and that of 1103 is not. The state 1 of 1103 also
    // brings up the closed mark and hides its name and picture.
    const Row rows[] = {{1102, ResourceCopyCell::LEVEL_REACHED, false, false, true, true},
                        {1103, ResourceCopyCell::LEVEL_BELOW, false, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Cells are looked up by site id, so the check does not depend on where the sliding
        // stopped.
        auto cell = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c->site()->id == row.id; });
        ASSERT_NE(cell, cells.end());
        auto need = std::dynamic_pointer_cast<rt::TextField>((*cell)->part("needLevel_txt"));
        EXPECT_EQ(need->textColor(), row.colour);
        EXPECT_EQ((*cell)->part("soonOpen_mc")->visible(), row.soon);
        EXPECT_EQ((*cell)->part("closed_mc")->visible(), row.closed);
        EXPECT_EQ((*cell)->part("name_txt")->visible(), row.name);
        EXPECT_EQ((*cell)->part("object_mc")->visible(), row.name);
        EXPECT_EQ((*cell)->part("arrow_mc")->visible(), row.arrow) << "hidden on the last row";
        EXPECT_EQ((*cell)->thumb()->url(), GameConst::IMAGE_URL + "resourcebattle/res" + std::to_string(row.id) + ".j");
    }
    // The lowest cell in view is 1103, the last site of the table.
    auto closed = cells.back();
    ASSERT_EQ(closed->site()->id, 1103);
    tapAt(*closed);
    EXPECT_EQ(board->selectedCopy->id, 1102) << "a closed site is not chosen";

    // Without an own reward the first own-signed site, else the first.
    sites[1].rewards.clear();
    // The third entry becomes an open 1101 that the own corps has signed up for but does not hold.
    sites[2] = {1101, "橡胶园", 0, {{OWN, 3}}, "", {}};
    reply(INIT, warState(1, false, 0, {sites[1], sites[2]}));
    // 1102 comes first in the packet and is held by the own corps, but it has no reward left.
    // Holding a site does not make it the choice, so the signed 1101 wins.
    EXPECT_EQ(board->selectedCopy->id, 1101);
    // With no entries at all neither rule finds a site, and the choice falls back to the top of
    // the table.
    reply(INIT, warState(1, false, 0, {}));
    EXPECT_EQ(board->selectedCopy->id, 1) << "the first site of the list";
    auto first = copyCells(*board);
    ASSERT_FALSE(first.empty());
    auto need = std::dynamic_pointer_cast<rt::TextField>(first.front()->part("needLevel_txt"));
    EXPECT_EQ(need->textColor(), ResourceCopyCell::LEVEL_BELOW) << "level 1 below the need of 2";
    EXPECT_TRUE(first.front()->part("soonOpen_mc")->visible()) << "yet it can be chosen";
}

// Odd rows use frame 2 of the background and even rows frame 1. The own corps is second in the
// packet, so only the row with index 1 has the own colour.
TEST_F(ResourceBoards, SignedCorpsRowsAlternateAndShowTheOwnCorpsInGreen) {
    auto sites = threeSites();
    sites[1].signups = {{"狼群", 4}, {OWN, 3}, {"虎贲", 2}, {"猛虎", 2}, {"飞鹰", 1}};
    auto board = openBoard(warState(3, false, 0, sites));
    ASSERT_TRUE(board);
    auto rows = signupCells(*board);
    // Five corps are signed up but the view is four rows high. Further cells may exist outside it,
    // hence a lower bound and no exact count.
    ASSERT_GE(rows.size(), 4u) << "four rows in view";
    EXPECT_EQ(board->signupList()->viewport().height, 4 * SignupItemCell::ROW_HEIGHT);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const int order = int(i) + 1;
        EXPECT_EQ(textOf(rows[i]->part("index_txt")), std::to_string(order));
        EXPECT_EQ(frameOf(rows[i]->part("bg")), order % 2 == 0 ? 1 : 2);
        auto name = std::dynamic_pointer_cast<rt::TextField>(rows[i]->part("name_txt"));
        EXPECT_EQ(name->textColor(), i == 1 ? SignupItemCell::OWN : SignupItemCell::OTHER);
    }
}

TEST_F(ResourceBoards, RewardSlotsClaimFreeAtOnceAndAskBeforeAPaidClaim) {
    auto board = openBoard(warState(3, false, 0, threeSites()));
    ASSERT_TRUE(board);
    // Discards what opening the board has sent, so the comparisons below contain claims only.
    requests();
    // The slots belong to the chosen site 1102: slot 0 is reward 3 at no cost, slot 1 is reward 4
    // for 50, and slot 2 has no reward and stays hidden.
    const auto& a = board->awards;
    EXPECT_TRUE(a[0].slot->visible());
    EXPECT_TRUE(a[1].slot->visible());
    EXPECT_FALSE(a[2].slot->visible());
    EXPECT_FALSE(a[0].moneyIcon->visible());
    EXPECT_EQ(textOf(a[0].moneyLabel), ClientText::get(ResourceBattleSignupMediator::TEXT_FREE));
    EXPECT_TRUE(a[1].moneyIcon->visible());
    EXPECT_EQ(textOf(a[1].moneyLabel), "50");
    EXPECT_TRUE(dynamic_cast<rt::InteractiveObject&>(*a[0].getBtn).mouseEnabled());
    board->claimHandle(0);
    // The request carries the reward's id 3 and not the slot's index 0.
    EXPECT_EQ(requests(), (std::vector<Sent>{{GAIN, {0x03}}}));
    // Empties the recorded screens, so the alert found below can only come from the paid claim.
    screens->clear();
    board->claimHandle(1);
    EXPECT_EQ(requests(), std::vector<Sent>{}) << "a price asks first";
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, StringTool::replace(ClientText::get(8244), "{0}", "50"));
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(28));
    // The claim is sent from the alert's yes callback. Until that runs, nothing has gone out.
    ask->yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{GAIN, {0x04}}}));

    // A site held by another corps: greyed claims that take no touches.
    board->chooseCopy(battle->getCopyVO(1101));
    // 1101 has no holder in threeSites(), so the holder's name gives way to the nobody text, and
    // its reward cannot be claimed by the own corps.
    EXPECT_EQ(textOf(board->cropsText), ClientText::get(4844));
    EXPECT_FALSE(dynamic_cast<rt::InteractiveObject&>(*a[0].getBtn).mouseEnabled());
    // Calls the handler directly, past the disabled button: the handler has to refuse by itself as
    // well.
    board->claimHandle(0);
    EXPECT_EQ(requests(), std::vector<Sent>{});
    board->chooseCopy(battle->getCopyVO(1103));
    EXPECT_EQ(board->selectedCopy->id, 1101) << "closed";
}

class ResourcePanel : public ResourceBattleTest {
protected:
    // Puts the player in a room before the entry reply arrives, because the panel's aim text
    // depends on the room's type. The panel and its figures are looked up only after the clock has
    // moved on, once the reply has had time to open them.
    void enter(const Fields& body, int32_t roomType = RoomVO::RESOURCE_BATTLE_PVE) {
        auto room = std::make_shared<RoomVO>();
        room->id = 960;
        room->roomType = roomType;
        rt::find<FbSceneProxy>()->room = room;
        reply(ENTER, body);
        advance(100);
        panel = rt::find<ResourceBattleInfoMediator>();
        figures = rt::find<ResourceFightInfoMediator>();
    }
    // Gives an empty text as long as the figures do not exist, so a case can ask for it in any
    // state.
    std::string award() const { return figures ? figures->text("awardText") : ""; }
    std::shared_ptr<ResourceBattleInfoMediator> panel;
    std::shared_ptr<ResourceFightInfoMediator> figures;
};

// The panel is created by the entry reply but stays invisible until the room's resources are
// loaded. While waiting it shows header frame 1, no figures, and the seconds to the start.
TEST_F(ResourcePanel, WaitingShowsTheCorpsAndCountsToTheStartOnceTheRoomIsLoaded) {
    enter(Fields().intv(1).str(OWN).str("狼群").byte(0).intv(30));
    ASSERT_TRUE(panel && panel->hasComponent());
    EXPECT_FALSE(panel->viewComponent()->visible()) << "no room loaded yet";
    send(EventConst::FB_RES_LOADED);
    EXPECT_TRUE(panel->viewComponent()->visible());
    EXPECT_EQ(panel->text("aimLabel"), ClientText::get(ResourceBattleInfoMediator::TEXT_AIM_MONSTERS));
    EXPECT_EQ(panel->state(), ResourceBattleInfoMediator::WAITING);
    EXPECT_EQ(frameOf(panel->header()), 1);
    EXPECT_FALSE(panel->figures()->visible());
    EXPECT_EQ(panel->digits(), "00:30");
    // Two whole seconds pass, including the 100 ms spent in enter: 30 - 2 = 28.
    advance(2050);
    EXPECT_EQ(panel->digits(), "00:28");
    // Hiding has to stop the countdown, or the three hidden seconds would already be missing. The
    // second showing carries no state parameter, and only the entry reply's showing starts the
    // counting.
    send(EventConst::HIDE_UI, std::string(ResourceBattleInfoMediator::NAME));
    advance(3000);
    send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::RESOURCE_BATTLE_INFO_CONST));
    advance(2000);
    EXPECT_EQ(panel->digits(), "00:28") << "a plain showing does not restart the countdown";
}

// Two countdowns run side by side, 300 seconds for the battle and 10 for the award. The award's
// end must not disturb the battle's, while a battle time of 0 ends both.
TEST_F(ResourcePanel, BattleCountsTheAwardAndEndsItBelowZero) {
    enter(Fields().intv(2).str(OWN).str("狼群").byte(1).str("北坡").intv(300).intv(10).intv(5).intv(4).intv(2),
          RoomVO::RESOURCE_BATTLE_PVP);
    send(EventConst::FB_RES_LOADED);
    ASSERT_TRUE(panel && figures);
    EXPECT_EQ(panel->text("aimLabel"), ClientText::get(ResourceBattleInfoMediator::TEXT_AIM_PLAYERS));
    EXPECT_EQ(frameOf(panel->header()), 2);
    EXPECT_TRUE(panel->figures()->visible());
    EXPECT_EQ(figures->text("stationText"), "北坡");
    EXPECT_EQ(figures->text("myCountText"), "5");
    EXPECT_EQ(figures->text("killText"), "2");
    EXPECT_EQ(panel->digits(), "05:00");
    advance(1050);
    EXPECT_EQ(award(), "00:09");
    // Together with the second before, eleven ticks have passed. The tenth brings the award to 0
    // and the eleventh takes it below, which switches to the closing text. The battle stands at
    // 300 - 11 = 289 seconds, or 04:49.
    advance(10 * 1000);
    EXPECT_EQ(award(), ClientText::get(ResourceBattleInfoMediator::TEXT_AWARD_OVER)) << "after 11 ticks";
    EXPECT_EQ(panel->digits(), "04:49") << "the battle countdown goes on";
    reply(KILLS, Fields().intv(7));
    EXPECT_EQ(figures->text("killText"), "7");
    // The battle time is 0 here although 5 award seconds are sent along; without a battle
    // countdown the award does not start again.
    reply(INFO, Fields().intv(0).intv(5).intv(6).intv(1));
    EXPECT_EQ(panel->digits(), "00:00");
    EXPECT_EQ(award(), ClientText::get(ResourceBattleInfoMediator::TEXT_AWARD_OVER)) << "no battle countdown";
    EXPECT_EQ(figures->text("enemyCountText"), "1");
    // Folding hides only the container inside the clip, and a second call brings it back.
    figures->toggle();
    EXPECT_TRUE(figures->folded());
    EXPECT_FALSE(rt::skinPart(figures->clip().get(), "containerSp", "test")->visible());
    figures->toggle();
    EXPECT_TRUE(rt::skinPart(figures->clip().get(), "containerSp", "test")->visible());
}

}  // namespace
}  // namespace hud
