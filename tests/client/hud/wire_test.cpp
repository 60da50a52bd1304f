// What the HUD sends: the activity hall's enter rules, the answers of the
// prompt row and the confirm panel (op 534), the stamina purchase (op 452),
// the resting request (op 360) and the free-revive count read from op 384;
// then the menu bar and the player panels driven by taps on the stage.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Development.h"
#include "GameLogic/GameConst/GameConst.boards/Equipment.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Mall.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameMvc/Command/Popup/Net/R_PopupMessageShowCmd.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"
#include "WireFixture.h"
#include "rt/display/MovieClip.h"
#include "tool/StringTool.h"
#include "tool/bitmap/BitmapText.h"
#include "view/main/OtherInfoComponent.h"
#include "view/main/SelfInfoComponent.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

// A gate of the shipped gate catalogue.
constexpr int32_t KNOWN_GATE = 2;

// The proxy, registered first when it is missing.
template <class T>
std::shared_ptr<T> registered() {
    // Hands back the facade's own instance, so what a test sets on the result is what other code
    // finding the proxy by type sees. An instance that is already registered is kept, with its
    // state.
    if (!rt::find<T>()) rt::Facade::getInstance().registerProxy(std::make_shared<T>());
    return rt::find<T>();
}

// Expected frames that carry an op and no body. The order of the ops matters, since the result is
// compared as a vector: {562, 561} does not match {561, 562}.
std::vector<Sent> empty(std::initializer_list<uint32_t> ops) {
    std::vector<Sent> out;
    for (uint32_t op : ops) out.push_back({op, {}});
    return out;
}

// Base of the tests below. Effects are read from two places: screens->notes, which grows until a
// test clears it, and requests(), which hands over the frames sent since its last call.
class Wire : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        showHud();
        // This check also takes the enter request out of the queue, so a test body starts with no
        // frames waiting.
        EXPECT_EQ(requests(), empty({2})) << "the enter request of the build";
    }
    // The pointers lead into screens->notes, so they must not be used after that log is cleared.
    // Look the notes up again after each new action.
    std::vector<const rt::Notification*> named(const std::string& name) const {
        std::vector<const rt::Notification*> out;
        for (const auto& n : screens->notes)
            if (n.name == name) out.push_back(&n);
        return out;
    }
    // The boards opened since the log was last cleared.
    std::vector<UIConstWrapper> opened() const {
        // Unlike named(), this copies the bodies, so a result stays usable after the log is
        // cleared. Notes without a SHOW_UI body are passed over.
        std::vector<UIConstWrapper> out;
        for (const auto* n : named(EventConst::SHOW_UI))
            if (const auto* w = n->body(EventConst::SHOW_UI)) out.push_back(*w);
        return out;
    }
    // Runs the yes of the last alert.
    void yes() {
        // A failed assertion here leaves this helper but not the test that called it, so callers
        // still check the effect of the answer themselves.
        auto alerts = named(EventConst::SHOW_ALERT);
        ASSERT_FALSE(alerts.empty());
        // The options are copied out of the log first: the callback can send notes of its own, and
        // a reference into the growing log might not survive that.
        const AlertOptions options = *alerts.back()->body(EventConst::SHOW_ALERT);
        ASSERT_TRUE(options.yesFun);
        options.yesFun();
    }
    // Dispatches on the object itself, so its place on the stage, its visibility and whatever
    // covers it play no part. Tests that need those go through tapAt or the stage's pointer calls.
    static void click(rt::DisplayObject& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target.dispatchEvent(e);
    }
};

// ---- the activity hall's enter button

TEST_F(Wire, TheHallsEnterButtonOpensSendsOrRefusesByItsRule) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->hasComponent() && hall->enterBtn);
    auto gates = registered<MapGateProxy>();
    auto corps = registered<CorpsInfoProxy>();
    auto boss = registered<FBWorldBossProxy>();
    const std::string tooEarly = InfoXmlUtild::getClientInfo(23000);  // "{0}" is the gate to pass first
    // Fills the gate's name into the refusal text. The expected message comes from the same tables
    // as the shipped texts, so a rewording there does not break the test.
    auto gateMessage = [&](uint32_t gate) {
        return StringTool::replace(tooEarly, "{0}", FieldXmlUtild::getNoteNameById(gate));
    };
    auto corpsMessage = [](uint32_t text, int level) {
        return StringTool::replace(InfoXmlUtild::getClientInfo(text), "{0}", std::to_string(level));
    };
    const std::string noCorps = InfoXmlUtild::getClientInfo(4620);

    // One press of the enter button and all it may cause. The defaults expect silence, so a row
    // that names a button and its state alone checks that no board, frame, message or alert comes
    // out.
    struct Row {
        const char* button = "";
        // The gate in question must be passed, not just reached: with 1004 the battlefield still
        // refuses and names gate 1004, with 1005 it lets the player in.
        int32_t furthest = 1;   // the furthest gate (battlefield 1004, world boss 1005, free-for-all 1006)
        int corpsLevel = -1;    // -1: no corps (gathering 3, resource battle 5, corps battle 4)
        bool open = false;      // the button's isOpen
        bool bossAuto = false;  // the boss up is not fought for the player: no question
        const BoardDescriptor* board = nullptr;
        std::string event = {};
        // Optional keeps "not set" apart from zero. The life island row expects x and y of 0,
        // while the copy row expects y of 9 and no x at all.
        std::optional<double> x = {}, y = {};
        std::optional<bool> autoRemove = {};
        std::optional<int> param = {};
        std::vector<Sent> sent = {};
        std::string message = {};
        bool alertFirst = false;
    };
    // Limits are tested from both sides. For resourceBattleBtn, no corps gives noCorps, level 4
    // gives text 23001 with 5 filled in, and level 5 opens the sign-up board. A gate that is
    // passed while isOpen is false gives no reaction. The initializers must follow the order of
    // Row's fields.
    const std::vector<Row> rows = {
        {.button = "asstaskBtn", .board = &GameConst::ASSTASK_CONST},
        {.button = "junkBtn", .board = &GameConst::JUNK_CONST, .event = "JUNK_INIT_S"},
        {.button = "resourceFightBtn", .furthest = 1004, .open = true, .message = gateMessage(1004)},
        {.button = "resourceFightBtn", .furthest = 1005},
        {.button = "resourceFightBtn",
         .furthest = 1005,
         .open = true,
         .board = &GameConst::BATTLEFIELDM_CONST,
         .event = "BATTLEFIELD_LIST_GET_ALL_S",
         .y = 22},
        {.button = "challengeBtn", .board = &GameConst::CHALLENGE_MAIN_BOARD_CONST, .autoRemove = false},
        {.button = "killActionBtn", .sent = empty({716})},
        {.button = "luckyWheelBtn", .sent = empty({465})},
        {.button = "copyBtn", .board = &GameConst::COPY_CONST, .y = 9},
        {.button = "exchangeExploitBtn", .board = &GameConst::EXCHANGE_EXPLOIT_BOARD_CONST},
        {.button = "worldBossBtn", .furthest = 1005, .open = true, .bossAuto = true, .message = gateMessage(1005)},
        {.button = "worldBossBtn", .furthest = 1006, .bossAuto = true},
        {.button = "worldBossBtn",
         .furthest = 1006,
         .open = true,
         .bossAuto = true,
         .board = &GameConst::WORLD_BOSS_CONST,
         .event = "ENTER_WORLDBOSS_FB_S"},
        {.button = "worldBossBtn",
         .furthest = 1006,
         .open = true,
         .board = &GameConst::WORLD_BOSS_CONST,
         .event = "ENTER_WORLDBOSS_FB_S",
         .alertFirst = true},
        {.button = "jackalBtn", .sent = empty({759})},
        {.button = "resourceBattleBtn", .message = noCorps},
        {.button = "resourceBattleBtn", .corpsLevel = 4, .message = corpsMessage(23001, 5)},
        {.button = "resourceBattleBtn",
         .corpsLevel = 5,
         .board = &GameConst::RESOURCE_BATTLE_SIGNUP_CONST,
         .event = "RESOURCEWAR_INIT_S"},
        {.button = "lifeIslandBtn", .board = &GameConst::LIFE_ISLAND_MAP_CONST, .x = 0, .y = 0, .autoRemove = false},
        {.button = "messFightBtn", .furthest = 1006, .open = true, .message = gateMessage(1006)},
        {.button = "messFightBtn", .furthest = 1007},
        {.button = "messFightBtn", .furthest = 1007, .open = true, .board = &GameConst::MESS_FIGHT_SEARCH_BOARD_CONST},
        {.button = "armyJunkBtn", .corpsLevel = 2, .message = corpsMessage(23002, 3)},
        {.button = "armyJunkBtn", .corpsLevel = 3, .sent = empty({679})},
        {.button = "armyFightBtn", .message = noCorps},
        {.button = "armyFightBtn", .corpsLevel = 3, .message = corpsMessage(23003, 4)},
        {.button = "armyFightBtn",
         .corpsLevel = 4,
         .board = &GameConst::CORPS_FIGHT_LIST_CONST,
         .event = "CORPS_BATTLE_VS_MAP_S",
         .sent = empty({562, 561})},
        {.button = "barbecueBtn",
         .board = &GameConst::ZIPPO_CONST,
         .event = "ZIPPO_TABBAR_SELECTEDINDEX",
         .autoRemove = true,
         .param = 2},
        {.button = "miningBtn",
         .board = &GameConst::GRENADE_CONST,
         .event = "GRENADE_TABBAR_SELECTEDINDEX",
         .autoRemove = true,
         .param = 3},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " furthest " + std::to_string(row.furthest) + " corps " +
                     std::to_string(row.corpsLevel));
        // Stays null when no button has the row's name, which the assertion after the loop turns
        // into a failure of this row rather than a null access.
        ActivityItemPtr button;
        for (const auto& b : hall->allBtnArr)
            if (b && b->name() == row.button) button = b;
        ASSERT_TRUE(button);
        gates->maxNote = row.furthest;
        // Reset for every row, so a corps from an earlier row cannot let a later one pass. A null
        // vo is the "no corps" case, distinct from a corps of low level.
        corps->vo = nullptr;
        if (row.corpsLevel >= 0) {
            corps->vo = std::make_shared<CorpsInfoProxy::Corps>();
            corps->vo->level = row.corpsLevel;
        }
        button->isOpen = row.open;
        // Not registered for the automatic fight of boss 1: no question.
        boss->worldBossAutoFightSet1 =
            std::make_shared<WorldBossAutoFightVo>(WorldBossAutoFightVo{!row.bossAuto, 0, 0});
        // Held at false for all rows, so the boss rows with the gate passed and isOpen set differ
        // in the automatic fight setting alone. That setting holds the negated bossAuto.
        boss->passBoss1 = false;
        // Selecting comes after the proxies and isOpen are set, because the enter button acts on
        // the selected entry and the state it finds.
        hall->select(button);
        ASSERT_EQ(hall->selectedName, row.button);
        // Selecting may itself send notes or frames. Emptying both logs here leaves just the
        // effects of the click to be compared.
        screens->notes.clear();
        requests();

        click(*hall->enterBtn);
        // The board must stay shut until the alert is answered. The checks after this block then
        // see the same result as for a row without a question.
        if (row.alertFirst) {
            EXPECT_TRUE(opened().empty()) << "asks first";
            yes();
        }
        EXPECT_EQ(requests(), row.sent);
        const auto boards = opened();
        if (!row.board) {
            EXPECT_TRUE(boards.empty());
        } else {
            ASSERT_EQ(boards.size(), 1u);
            const UIConstWrapper& w = boards[0];
            // Descriptors are compared by address, so a different board with equal contents would
            // not pass.
            EXPECT_EQ(w.uiConst, row.board);
            EXPECT_EQ(w.event, row.event);
            EXPECT_EQ(w.x, row.x);
            EXPECT_EQ(w.y, row.y);
            EXPECT_EQ(w.autoRemove, row.autoRemove);
            if (row.param) {
                ASSERT_TRUE(w.param);
                // as<int>() gives a pointer, null when the parameter holds another type, so it is
                // asserted before it is read.
                ASSERT_TRUE(w.param->as<int>());
                EXPECT_EQ(*w.param->as<int>(), *row.param);
            } else {
                EXPECT_FALSE(w.param);
            }
        }
        const auto messages = named(EventConst::SYSTEM_MESSAGE_ADD);
        if (row.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(*messages[0]->body(EventConst::SYSTEM_MESSAGE_ADD), row.message);
        }
        // Also catches a question where none is due. yes() does not clear the log, so an answered
        // alert still counts as one here.
        EXPECT_EQ(named(EventConst::SHOW_ALERT).size(), row.alertFirst ? 1u : 0u);
    }
}

// ---- answers to the server's questions (op 534)

// The player's choice in the hall survives a layout while the hall shows
// (a refresh a push asked for); the selection rule chooses again once the
// chosen button goes and at the next opening.
TEST_F(Wire, TheHallKeepsThePlayersChoiceThroughALayout) {
    auto hall = rt::find<TopMediator>();
    ASSERT_TRUE(hall && hall->hasComponent() && hall->tabBtn1.size() >= 3);
    // Clears the whole tab first, leaving exactly the two buttons set up below as candidates
    // whatever the earlier refreshes had shown.
    for (const auto& b : hall->tabBtn1) b->setVisible(false), b->isExpect = false;
    const auto expected = hall->tabBtn1[0], other = hall->tabBtn1[2];
    expected->setVisible(true);
    expected->isExpect = true;
    // Visible but not expected, so the selection rule prefers the first button. If this one is
    // still chosen after a layout, that can come from the tap alone.
    other->setVisible(true);
    auto layOut = [&] {
        hall->layout();
        // Time is moved on so that work the layout puts off can finish before the selection and
        // positions are read.
        advance(100);
    };
    layOut();
    ASSERT_EQ(hall->selectedName, expected->name()) << "the rule: the first expected button";
    click(*other);
    ASSERT_EQ(hall->selectedName, other->name());
    layOut();
    EXPECT_EQ(hall->selectedName, other->name()) << "the tapped button stays chosen";
    // The selection frame sits 6 to the left of its button. Both positions are read after the
    // layout, so a frame left at the old place would fail.
    EXPECT_EQ(hall->selectedMc->x(), other->x() - 6) << "the frame follows its new place";
    other->setVisible(false);
    layOut();
    EXPECT_EQ(hall->selectedName, expected->name()) << "gone from the tab: the rule again";
    other->setVisible(true);
    // Moves the choice away from the first button again. Without this tap the last check would
    // hold even if an opening kept the old choice.
    click(*other);
    hall->init();  // an opening; its refreshes set the buttons afresh, as here
    for (const auto& b : hall->tabBtn1) b->setVisible(false), b->isExpect = false;
    expected->setVisible(true);
    expected->isExpect = true;
    other->setVisible(true);
    layOut();
    EXPECT_EQ(hall->selectedName, expected->name()) << "an opening chooses by the rule";
}

TEST_F(Wire, ThePromptRowsYesSendsTheAnswerFrameAndNoSendsNothing) {
    // The cases rely on this gate being in the catalogue. If the tables changed, the test stops
    // here rather than at a missing frame.
    ASSERT_TRUE(FieldXmlUtild::createFieldById(uint32_t(KNOWN_GATE)));
    auto row = rt::find<PromptListMediator>();
    ASSERT_TRUE(row);
    auto record = [](int type, int id, int gate = 0) {
        auto r = std::make_shared<ConfirmMsgVo>();
        r->type = type, r->id = id, r->gateId = gate, r->msg = "?";
        return r;
    };
    // A friend request is answered by name, not by id: its yes goes out as op 313 with the name
    // and a zero byte.
    auto friendRequest = std::make_shared<ConfirmMsgVo>();
    friendRequest->type = ConfirmMsgVo::FRIEND, friendRequest->name = "张三";
    struct Case {
        ConfirmMsgVoPtr record;
        std::vector<Sent> onYes;
    };
    // For types 1 to 3 a yes is the id and a 1, even when a gate is given. Type 4 adds a third
    // byte, 6 for the known gate, and with gate 999 or 0 sends nothing although the player said
    // yes.
    const std::vector<Case> cases = {
        {record(1, 701, KNOWN_GATE), {{534, Fields().intv(701).byte(1)}}},
        {record(2, 702), {{534, Fields().intv(702).byte(1)}}},
        {record(3, 703), {{534, Fields().intv(703).byte(1)}}},
        {record(4, 704, KNOWN_GATE), {{534, Fields().intv(704).byte(1).byte(6)}}},
        {record(4, 705, 999), {}},
        {record(4, 706, 0), {}},
        {friendRequest, {{313, Fields().str("张三").byte(0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.record->type) + " id " + std::to_string(c.record->id));
        screens->notes.clear();
        row->addPrompt(c.record);
        // Index 0 is the new record because the tap in the previous case emptied the row.
        const auto& icon = row->icons()[0];
        ASSERT_EQ(row->recordOf(icon.get()), c.record);
        click(*icon);
        EXPECT_TRUE(row->pending().empty()) << "the request leaves the row on the tap";
        // Three moments are kept apart: the tap takes the icon off and raises the alert, the alert
        // alone sends nothing, and the frame leaves with the yes.
        EXPECT_TRUE(requests().empty()) << "nothing before the answer";
        yes();
        EXPECT_EQ(requests(), c.onYes);
    }
    // No answers nothing.
    row->addPrompt(record(2, 707));
    click(*row->icons()[0]);
    EXPECT_TRUE(requests().empty());
}

TEST_F(Wire, TheConfirmPanelsAnswersAreFramesOfOp534) {
    auto panel = rt::find<ConfirmBoardMediator>();
    ASSERT_TRUE(panel);
    // The arguments after the text are the id, the type, the seconds until the automatic answer
    // and, for type 4, the gate. Here id 21 comes back in the frame, followed by 1 for yes.
    panel->show("组队?", 21, 2, 30);
    click(*panel->yesBtn());
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(21).byte(1)}}));
    panel->show("支援?", 22, 1, 5);
    click(*panel->noBtn());
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(22).byte(0)}}));
    panel->show("支援?", 23, 3, 5);
    // Just over the 5 seconds given to show(), with no button pressed, so the frame that follows
    // can come from the timer alone.
    advance(5100);
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(23).byte(0)}})) << "the timer answers no";
    panel->show("前往?", 24, 4, 30, KNOWN_GATE);
    click(*panel->yesBtn());
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(24).byte(1).byte(6)}}));
    // Same gate as the yes above, but the third byte is 0 instead of 6. It is still written, so
    // both type 4 answers have the same length.
    panel->show("前往?", 25, 4, 30, KNOWN_GATE);
    click(*panel->noBtn());
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(25).byte(0).byte(0)}})) << "no carries no choice";
    panel->show("通知", 26, 0, 0);
    click(*panel->yesBtn());
    EXPECT_EQ(requests(), (std::vector<Sent>{{534, Fields().intv(26).byte(0)}})) << "a notice's one button says no";
}

// ---- the revive counter, stamina and resting

TEST_F(Wire, Op384SetsTheFreeRevivesOfTheCounter) {
    auto counter = rt::find<RebirthCountMediator>();
    ASSERT_TRUE(counter);
    // Arrives before the counter has a component, so the value has to be stored in the mediator.
    // Showing the counter afterwards must display this 2 without a further reply.
    reply(384, {0x02});
    EXPECT_EQ(counter->rebirthCount, 2) << "kept while hidden";
    EXPECT_FALSE(counter->hasComponent());
    send(EventConst::FREE_REBIRTH_COUNT_SHOW, true);
    ASSERT_TRUE(counter->hasComponent());
    EXPECT_EQ(counter->number()->text(), "2");
    // With revives left the background rests on frame 1; the reply of 0 below starts it playing.
    EXPECT_FALSE(counter->background()->isPlaying());
    EXPECT_EQ(counter->background()->currentFrame(), 1);
    reply(384, {0x00});
    EXPECT_EQ(counter->number()->text(), "0");
    EXPECT_TRUE(counter->background()->isPlaying()) << "no free revive left: it blinks";
    // 0xFF is 255 as an unsigned byte and -1 as a signed one. The background keeps playing, so a
    // negative count is treated like zero here.
    reply(384, {0xFF});
    EXPECT_EQ(counter->rebirthCount, -1) << "a signed byte";
    EXPECT_TRUE(counter->background()->isPlaying());
    reply(384, {0x07, 0x01});  // a longer body: the first byte counts
    EXPECT_EQ(counter->rebirthCount, 7);
    EXPECT_FALSE(counter->background()->isPlaying());
    // The count is still the 7 of the previous reply. Reading a missing byte as 0 would show up
    // here as a changed count.
    reply(384, {});  // an empty body changes nothing
    EXPECT_EQ(counter->rebirthCount, 7);
}

TEST_F(Wire, StaminaIsBoughtWithOp452AndRestingAsksWithOp360) {
    enterGame(std::string(87, '1'));
    enterCity();
    auto self = rt::make<PlayerVO>();
    // Level 1 is enough for the purchase prompt; the second half repeats the tap at level 0, where
    // no alert may appear.
    self->vipLevel = 1;
    self->physicalPower = 80;
    hud()->setSelfInfo(self);
    auto panel = hud()->selfInfoComponent;
    ASSERT_TRUE(panel->phypowerMc);
    screens->notes.clear();
    // This tap goes through the stage, so the stamina clip must really be reachable at its place
    // in the panel.
    tapAt(*panel->phypowerMc);
    ASSERT_EQ(named(EventConst::SHOW_ALERT).size(), 1u) << "the stamina tap prompts";
    EXPECT_TRUE(requests().empty());
    yes();
    EXPECT_EQ(requests(), empty({452}));

    self->vipLevel = 0;
    // The same record is handed over again after the change, so the panel works with the new
    // level.
    hud()->setSelfInfo(self);
    screens->notes.clear();
    tapAt(*panel->phypowerMc);
    EXPECT_TRUE(named(EventConst::SHOW_ALERT).empty()) << "no purchase at VIP level 0";

    // Calls the handler directly, so this covers the request and not whether the rest button can
    // be hit on the stage.
    rt::find<RightBottomMediator>()->onRestBtnClick();
    EXPECT_EQ(requests(), empty({360}));
}

// ---- taps on the stage

TEST_F(Wire, TheMenuBarAndThePanelsAnswerTapsOnTheStage) {
    enterGame(std::string(87, '1'));
    enterCity();
    // Lets the bar settle after the city is entered. The taps below need its buttons visible and
    // in their final places.
    advance(2000);
    auto bar = rt::find<RightBottomMediator>();
    ASSERT_TRUE(bar && bar->growUpBtn->visible() && bar->cardBtn->visible());
    screens->notes.clear();

    // The grow-up entry folds the group out; a tap on one of its buttons
    // opens its board and folds the group in.
    tapAt(*bar->growUpBtn);
    // The fold is a movement over time. The wait lets it end, since the position is then compared
    // exactly.
    advance(600);
    EXPECT_TRUE(bar->isShowGrow);
    // Folded out, the group stands FOLD_RISE above the entry button; folded in, it is back at y 0.
    EXPECT_DOUBLE_EQ(bar->growUpBtnsMc->y(), bar->growUpBtn->y() - RightBottomMediator::FOLD_RISE);
    EXPECT_TRUE(opened().empty());
    tapAt(*bar->cardBtn);
    advance(600);
    // The log has not been cleared since before the entry was tapped, so one board in total also
    // shows that folding opened none.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0].uiConst, &GameConst::POKER_CONST);
    EXPECT_FALSE(bar->isShowGrow);
    EXPECT_DOUBLE_EQ(bar->growUpBtnsMc->y(), 0);

    // Out and in again on the entry; a stray tap folds it in too.
    tapAt(*bar->growUpBtn);
    advance(600);
    tapAt(*bar->growUpBtn);
    advance(600);
    EXPECT_FALSE(bar->isShowGrow);
    tapAt(*bar->growUpBtn);
    advance(600);
    // A press and release at a bare stage point rather than on a named button, to fold the group
    // in from outside.
    stage->pointerDown(400, 200);
    stage->pointerUp(400, 200);
    advance(600);
    EXPECT_FALSE(bar->isShowGrow);
    EXPECT_DOUBLE_EQ(bar->growUpBtnsMc->y(), 0);

    // The bar's own buttons.
    struct Case {
        // The expected board is held by address, and an empty event means the board is opened
        // without one.
        std::shared_ptr<rt::DisplayObject> button;
        const BoardDescriptor* board;
        std::string event;
    };
    const std::vector<Case> buttons = {
        {bar->taskBtn, &GameConst::TASK_BOARD_CONST, "INIT_TASK_BOARD"},
        {bar->worldMapBtn, &GameConst::WORLD_MAP_CONST, ""},
        {bar->backBtn, &GameConst::GENERALLISTINFO_CONST, ""},
        {bar->teamBtn, &GameConst::HOMETOWN_CONST, ""},
        {bar->settingBtn, &GameConst::SETTING_CONST, ""},
    };
    for (const Case& c : buttons) {
        SCOPED_TRACE(c.button->name());
        // Cleared per button, so the single board found afterwards belongs to this tap.
        screens->notes.clear();
        tapAt(*c.button);
        ASSERT_EQ(opened().size(), 1u);
        EXPECT_EQ(opened()[0].uiConst, c.board);
        EXPECT_EQ(opened()[0].event, c.event);
    }
    // The icons the NPCs carry are off the bar; a tap reaches them where
    // their NPC shows them.
    const std::vector<Case> icons = {
        {bar->mallBtn, &GameConst::MALLVIEW_CONST, "MALL_ITEM_LIST_SHOW"},
        {bar->armyGroupBtn, &GameConst::CORPS_CONST, ""},
        {bar->emailBtn, &GameConst::READ_EMAIL_CONST, "READ_EMAIL_INIT"},
    };
    for (const Case& c : icons) {
        SCOPED_TRACE(c.button->name());
        screens->notes.clear();
        // Sent to the icon directly because a stage tap would need it to be on display at a known
        // place.
        c.button->dispatchEvent(rt::MouseEvent::CLICK);
        ASSERT_EQ(opened().size(), 1u);
        EXPECT_EQ(opened()[0].uiConst, c.board);
        EXPECT_EQ(opened()[0].event, c.event);
    }

    // The player panel.
    auto self = rt::make<PlayerVO>();
    self->vipLevel = 2;
    hud()->setSelfInfo(self);
    auto panel = hud()->selfInfoComponent;
    // A tap on the stage cannot reach a hidden clip, so the force value is shown by hand for this
    // check.
    panel->forceValueMc->setVisible(true);
    screens->notes.clear();
    tapAt(*panel->vipMc);
    tapAt(*panel->forceValueMc);
    tapAt(*panel->rechargeMc);
    // The three taps run without clearing in between, so the boards must come in tap order: VIP,
    // force value, recharge.
    const auto boards = opened();
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0].uiConst, &GameConst::VIP_CONST);
    EXPECT_EQ(boards[1].uiConst, &GameConst::FORCE_VALUE_BOARD_CONST);
    EXPECT_EQ(named(EventConst::RECHARGE_EVENT).size(), 1u);
    EXPECT_EQ(boards[2].uiConst, &GameConst::RECHARGE_CONST) << "through RECHARGE_EVENT";

    // The other player's panel: a tap sends its request and clears it.
    auto other = rt::make<GeneralVO>();
    other->name = "李四";
    other->lv = 20;
    // Fills and shows the other player's panel. The name is what the friend request below carries.
    send(EventConst::OTHER_INFO, other);
    auto* otherSkin = dynamic_cast<rt::DisplayObjectContainer*>(hud()->otherInfoComponent->skin().get());
    ASSERT_TRUE(otherSkin && otherSkin->visible());
    // Produces the same kind of frame as a yes to a friend request in the prompt row: op 313, the
    // name and a zero byte.
    tapAt(*otherSkin->getChildByName("friendLabel"));
    EXPECT_EQ(requests(), (std::vector<Sent>{{313, Fields().str("李四").byte(0)}}));
    EXPECT_FALSE(otherSkin->visible());
    // The first tap cleared the record, so this one must find no player to ask about, even though
    // the label object still exists.
    tapAt(*otherSkin->getChildByName("infoLabel"));
    EXPECT_TRUE(requests().empty()) << "no record, no request";
}

}  // namespace
}  // namespace hud
