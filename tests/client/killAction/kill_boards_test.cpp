// The kill action's screens on the display tree: the hunt board's rows (open
// and closed targets, the killed stamp, the time colours), the instant
// kill's VIP gate as a table and on the rows, go and the instant kill with
// its price dialog, the respawn tip and the final award's run on the test
// clock.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameMvc/Mediator/killAction/KillActionAwardMediator.h"
#include "GameMvc/Mediator/killAction/KillActionBossUpdateTipMediator.h"
#include "GameMvc/Mediator/killAction/KillActionMediator.h"
#include "KillActionFixture.h"
#include "VO/GeneralCore.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/comm/ImageComponent.h"
#include "view/killAction/KillActionListCell.h"
#include "view/layout/VList.h"

namespace hud {
namespace {

using Gate = KillActionListCell::Gate;

std::string htmlOf(const std::shared_ptr<rt::DisplayObject>& part) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part);
    return field ? field->htmlText() : std::string("<none>");
}

std::string textOf(const std::shared_ptr<rt::DisplayObject>& part) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(part);
    return field ? field->text() : std::string("<none>");
}

// A null part counts as hidden, which lets callers pass the result of a lookup by name straight
// in.
bool shows(const std::shared_ptr<rt::DisplayObject>& part) { return part && part->visible(); }

class KillBoards : public KillActionTest {
protected:
    // The hunt board as the list reply opens it.
    std::shared_ptr<KillActionMediator> openBoard(const std::vector<TargetBody>& targets) {
        // The board is not opened by hand: the full list reply asks for it, and the clock has to
        // move before it is looked up on the stage.
        reply(LIST, fullList(targets));
        advance(100);
        return boardOnStage<KillActionMediator>();
    }
    std::vector<std::shared_ptr<KillActionListCell>> cells(const KillActionMediator& board) {
        return board.list()->cellsFromTop<KillActionListCell>(
            [](const KillActionListCell& c) { return bool(c.getCellValue()); });
    }
    // ASSERT_TRUE leaves only this helper, not the test that called it; the test is marked as
    // failed and runs on.
    void tap(const std::shared_ptr<KillActionListCell>& cell, const char* part) {
        auto target = cell->part(part);
        ASSERT_TRUE(target);
        tapAt(*target);
    }
};

// Level 1 is below 2, so the button is hidden even with the boss down. Levels 2 and 3 see it
// locked whatever the boss does. From 4 on the boss decides: down gives Usable, alive gives
// BossUp.
TEST(KillActionGate, TheInstantKillFollowsTheVipLevelAndTheBoss) {
    struct Row {
        int32_t vip;
        bool down;
        Gate gate;
    };
    // "vipVisible" 2, "vipOpen" 4.
    const Row rows[] = {{1, true, Gate::Hidden}, {2, true, Gate::VipLocked}, {3, false, Gate::VipLocked},
                        {4, true, Gate::Usable}, {4, false, Gate::BossUp},   {9, true, Gate::Usable}};
    for (const Row& row : rows) {
        // Names the row's vip level in a failure message. Level 4 occurs twice, and there the
        // expected gate tells the rows apart.
        SCOPED_TRACE(row.vip);
        EXPECT_EQ(KillActionListCell::gate(row.vip, 2, 4, row.down), row.gate);
    }
}

TEST_F(KillBoards, RowsShowOpenAndClosedTargets) {
    // The markup in the first name and the second time is deliberate: both must show up as plain
    // characters. The third target is closed behind a gate that the table knows.
    auto board = openBoard({{.headID = 2, .name = "Up<b>", .level = 40, .down = false, .time = "21:00", .id = 1},
                            {.name = "Down", .down = true, .time = "<i>x</i>", .id = 2},
                            {.name = "Shut", .open = false, .openID = KNOWN_GATE, .id = 3}});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->titleText(), "<b>" + ClientText::get(KillActionMediator::TEXT_TITLE) + "</b>");
    const auto rows = cells(*board);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(board->firstCell(), rows[0]);

    const auto& up = rows[0];
    EXPECT_EQ(textOf(up->part("name_txt")), "Up<b>");
    EXPECT_EQ(textOf(up->part("lv_txt")), "LV40");
    // The time's colour follows the boss: white while it is alive, red in the next row where it is
    // down.
    EXPECT_NE(htmlOf(up->part("time_txt")).find("#ffffff"), std::string::npos);
    EXPECT_FALSE(shows(up->part("killIcon")));
    EXPECT_TRUE(shows(up->part("go_btn")));
    EXPECT_FALSE(shows(up->part("openInfo_mc")));
    EXPECT_NE(up->head()->url().find("bosshead/2.j"), std::string::npos);
    // This row and the next differ in the down flag as far as the gate is concerned, so the same
    // commander gets BossUp here and Usable there.
    EXPECT_EQ(up->moneyKillGate(), Gate::BossUp);

    const auto& down = rows[1];
    EXPECT_NE(htmlOf(down->part("time_txt")).find("#ff0000"), std::string::npos);
    // text() returns what the reader sees. Had the markup been parsed, it would give x without the
    // tags.
    EXPECT_EQ(textOf(down->part("time_txt")), "<i>x</i>") << "the server's text is escaped";
    EXPECT_TRUE(shows(down->part("killIcon")));
    EXPECT_TRUE(shows(down->part("go_btn")));
    EXPECT_EQ(down->moneyKillGate(), Gate::Usable);

    const auto& shut = rows[2];
    EXPECT_TRUE(shows(shut->part("openInfo_mc")));
    // A closed target gives up all of these parts for the info panel, and the grey filter has to
    // reach both its background and its head.
    for (const char* name : {"go_btn", "moneyKillBtn", "time_txt", "point_txt", "award_txt", "killIcon"})
        EXPECT_FALSE(shows(shut->part(name))) << name;
    EXPECT_FALSE(shut->part("back_mc")->filters().empty()) << "grey";
    EXPECT_FALSE(shut->head()->filters().empty());
}

TEST_F(KillBoards, TheVipGateOnTheRowsFollowsALevelChange) {
    // The level is set before the board opens, so the first check covers the row as it is built;
    // the later change covers the refresh through the event.
    coreOf(*self).vipLevel = 1;
    auto board = openBoard({{.down = true, .id = 1}});
    ASSERT_TRUE(board);
    EXPECT_FALSE(shows(cells(*board)[0]->part("moneyKillBtn"))) << "below vipVisible";
    coreOf(*self).vipLevel = 3;
    send(EventConst::UPDATA_SCENE_SELF_VIP);
    // The rows are fetched again after the event, so the checks apply to what the list shows now
    // and not to a cell held from before.
    auto row = cells(*board)[0];
    EXPECT_TRUE(shows(row->part("moneyKillBtn")));
    EXPECT_EQ(row->moneyKillGate(), Gate::VipLocked);
    tap(row, "moneyKillBtn");
    EXPECT_TRUE(requests().empty()) << "a greyed button only shows its tooltip";
}

TEST_F(KillBoards, GoJoinsAndCloses) {
    // The one target's id, 0x21, must come back in the join request after a type of 0, which tells
    // go from the instant kill.
    auto board = openBoard({{.id = 0x21}});
    ASSERT_TRUE(board);
    tap(cells(*board)[0], "go_btn");
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, {0, 0, 0, 0, 0x21, 0, 0, 0}}}));
    advance(50);
    // The request is checked before the clock moves and the closing after it, so the join does not
    // wait for the board to go.
    EXPECT_FALSE(board->isStage());
}

TEST_F(KillBoards, TheInstantKillJoinsAtOnceWithoutAPassAndAsksThePriceWithOne) {
    // Both bosses are down, so both buttons work, and the pass flag alone decides between joining
    // at once and asking the price.
    auto board = openBoard({{.name = "NoPass", .down = true, .id = 5},
                            {.name = "Pass", .down = true, .id = 6, .vip = true, .isPass = true}});
    ASSERT_TRUE(board);
    auto rows = cells(*board);
    tap(rows[0], "moneyKillBtn");
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, {1, 0, 0, 0, 5, 0, 0, 0}}}));
    EXPECT_TRUE(board->isStage()) << "the board stays open";

    tap(rows[1], "moneyKillBtn");
    // requests() hands out only what was sent since its last call, so the earlier join no longer
    // appears here.
    EXPECT_EQ(requests(), (std::vector<Sent>{{NEED_CASH, {6, 0, 0, 0}}}));
    // The reply carries two prices and no target. The name in the dialog and the id 6 in the final
    // join must therefore come from the row that was tapped.
    reply(NEED_CASH, Fields().intv(50).intv(80));
    auto gold = notes->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(gold && gold->action);
    EXPECT_EQ(gold->needed, 50);
    EXPECT_EQ(gold->message, StringTool::replace(ClientText::get(KillActionMediator::TEXT_GOLD_SHORT), "{x}", "50"));
    // The recharge note carries the next step as its action. Running it here leads on to the price
    // dialog.
    gold->action();
    auto ask = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask && ask->yesFun);
    // The expected text is built from the client's own template, with 50 for p0, the target's name
    // for p1 and 80 for p2, so a reworded template does not break the test.
    std::string text = ClientText::get(KillActionMediator::TEXT_ASK_PRICE);
    text =
        StringTool::replace(StringTool::replace(StringTool::replace(text, "{p0}", "50"), "{p1}", "Pass"), "{p2}", "80");
    EXPECT_EQ(ask->desc, text);
    EXPECT_TRUE(ask->isMask);
    EXPECT_TRUE(ask->hasNoBtn);
    EXPECT_TRUE(requests().empty()) << "nothing before yes";
    ask->yesFun();
    EXPECT_EQ(requests(), (std::vector<Sent>{{JOIN, {1, 0, 0, 0, 6, 0, 0, 0}}}));

    // A price reply while the board is closed asks nothing.
    notes->clear();
    // The recorder has just been emptied; otherwise last() would still find the recharge note from
    // the first price reply.
    board->hide();
    advance(50);
    reply(NEED_CASH, Fields().intv(50).intv(80));
    EXPECT_FALSE(notes->last(EventConst::SHOW_RECHARGE_ALERT));
}

TEST_F(KillBoards, TheRespawnTipPlacesTheTimeByTheDay) {
    struct Row {
        bool tomorrow;
        double x;
    };
    // The tip is not hidden between the rows, so the second reply must move the time and hide the
    // word for tomorrow on a tip that is already up.
    for (const Row& row : {Row{true, KillActionBossUpdateTipMediator::TEXT_X_TOMORROW},
                           Row{false, KillActionBossUpdateTipMediator::TEXT_X_TODAY}}) {
        SCOPED_TRACE(row.tomorrow);
        reply(BOSS_REBIRTH, Fields().byte(1).byte(row.tomorrow).intv(7).intv(5).intv(0));
        advance(100);
        auto tip = rt::find<KillActionBossUpdateTipMediator>();
        ASSERT_TRUE(tip && tip->isStage());
        ASSERT_TRUE(tip->number() && tip->tomorrow());
        EXPECT_EQ(tip->number()->text(), "07:05:00");
        EXPECT_EQ(tip->number()->x(), row.x);
        EXPECT_EQ(tip->tomorrow()->visible(), row.tomorrow);
        EXPECT_EQ(tip->viewComponent()->y(), KillActionBossUpdateTipMediator::TOP);
    }
    reply(BOSS_REBIRTH, Fields().byte(0));
    advance(50);
    // The mediator can still be found after the hide reply; only its place on the stage is gone.
    EXPECT_FALSE(rt::find<KillActionBossUpdateTipMediator>()->isStage());
}

TEST_F(KillBoards, TheAwardPlaysHoldsFadesClosesAndClaims) {
    reply(AWARD, Fields().byte(1));
    advance(50);
    auto award = rt::find<KillActionAwardMediator>();
    ASSERT_TRUE(award && award->isStage());
    auto clip = award->animation();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_TRUE(proxy->isAward);
    // The clip runs to its last frame and stops there.
    for (int i = 0; i < 60 && !award->fading(); ++i) advance(40);
    // The loop allows 60 steps of 40 ms, 2400 ms in all, and leaves early once fading() holds.
    // That state already covers the hold, so the clip is still fully opaque here.
    ASSERT_TRUE(award->fading());
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(clip->isPlaying());
    // Stops 100 ms before the hold ends, when the alpha must be untouched and no claim sent.
    advance(KillActionAwardMediator::HOLD_SECONDS * 1000 - 100);
    EXPECT_EQ(clip->alpha(), 1) << "held";
    EXPECT_TRUE(requests().empty());
    // Covers the last 100 ms of the hold, the whole fade and 100 ms to spare for the closing.
    advance(KillActionAwardMediator::FADE_SECONDS * 1000 + 200);
    EXPECT_FALSE(award->isStage());
    EXPECT_FALSE(proxy->isAward);
    EXPECT_EQ(requests(), (std::vector<Sent>{{AWARD_GET, {}}})) << "the close claims the award";
}

}  // namespace
}  // namespace hud
