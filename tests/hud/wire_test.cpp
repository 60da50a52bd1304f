// What the HUD sends: the activity hall's enter rules, the answers of the
// prompt row and the confirm panel (op 534), the stamina purchase (op 452),
// the resting request (op 360) and the free-revive count read from op 384;
// then the menu bar and the player panels driven by taps on the stage.
#include <gtest/gtest.h>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Subsystem1.h"
#include "GameLogic/GameConst/EventConst/Subsystem19.h"
#include "GameLogic/GameConst/EventConst/Subsystem6.h"
#include "GameMvc/Command/Popup/Net/R_PopupMessageShowCmd.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/email/PromptListMediator.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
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
constexpr int32_t KNOWN_GATE = 101011208;

// Returns the proxy already in the facade, or registers a fresh one first, so that the test and
// the hall work on the same object. registerProxy() is not given the name, so T must register
// itself under the name passed here or the last lookup finds nothing.
template <class T>
std::shared_ptr<T> registered(const char* name) {
    auto& f = rt::Facade::getInstance();
    if (!f.retrieve<T>(name)) f.registerProxy(std::make_shared<T>());
    return f.retrieve<T>(name);
}

// Lists requests that have no body, in the order given. The order counts, because the recorded
// requests are compared as a whole vector: {562, 561} does not match 561 followed by 562.
std::vector<Sent> empty(std::initializer_list<uint32_t> ops) {
    std::vector<Sent> out;
    for (uint32_t op : ops) out.push_back({op, {}});
    return out;
}

class Wire : public WireTest {
protected:
    // Whatever the HUD sends while it is being built stays in the record here. A test that
    // compares requests has to call requests() once beforehand to drain it.
    void SetUp() override {
        WireTest::SetUp();
        showHud();
    }
    template <class M>
    std::shared_ptr<M> mediator(const char* name) const {
        return rt::Facade::getInstance().mediator<M>(name);
    }
    // The result points into the log itself, so the pointers must be used before the log is
    // cleared or anything new is added to it.
    std::vector<const rt::Notification*> named(const std::string& name) const {
        std::vector<const rt::Notification*> out;
        for (const auto& n : screens->notes)
            if (n.name == name) out.push_back(&n);
        return out;
    }
    // The boards opened since the log was last cleared.
    std::vector<UIConstWrapper> opened() const {
        // Copies the wrappers out of the log, so unlike the pointers from named() they stay valid
        // when it changes. Notes whose body is not a wrapper are skipped.
        std::vector<UIConstWrapper> out;
        for (const auto* n : named(EventConst::SHOW_UI))
            if (const auto* w = n->body(EventConst::SHOW_UI)) out.push_back(*w);
        return out;
    }
    // Runs the yes of the last alert.
    void yes() {
        auto alerts = named(EventConst::SHOW_ALERT);
        ASSERT_FALSE(alerts.empty());
        // The options are copied before the callback runs. The yes may send notifications of its
        // own, for example to open a board, and these go into the same log that the pointer refers
        // to.
        const AlertOptions options = *alerts.back()->body(EventConst::SHOW_ALERT);
        ASSERT_TRUE(options.yesFun);
        options.yesFun();
    }
    static void click(rt::DisplayObject& target) {
        rt::MouseEvent e(rt::MouseEvent::CLICK, true);
        target.dispatchEvent(e);
    }
};

// ---- the activity hall's enter button

TEST_F(Wire, TheHallsEnterButtonOpensSendsOrRefusesByItsRule) {
    auto hall = mediator<TopMediator>(TopMediator::NAME);
    ASSERT_TRUE(hall && hall->hasComponent() && hall->enterBtn);
    auto gates = registered<MapGateProxy>(MapGateProxy::NAME);
    auto corps = registered<CorpsInfoProxy>(CorpsInfoProxy::NAME);
    auto boss = registered<FBWorldBossProxy>(FBWorldBossProxy::NAME);
    const std::string tooEarly = InfoXmlUtild::getClientInfo(23000);  // "{0}" is the gate to pass first
    auto gateMessage = [&](uint32_t gate) {
        return StringTool::replace(tooEarly, "{0}", FieldXmlUtild::getNoteNameById(gate));
    };
    auto corpsMessage = [](uint32_t text, int level) {
        return StringTool::replace(InfoXmlUtild::getClientInfo(text), "{0}", std::to_string(level));
    };
    const std::string noCorps = InfoXmlUtild::getClientInfo(4620);

    // The rows fill this struct by position, so a new member belongs at the end or every row
    // shifts. Members left out keep their defaults, and a default is an expectation too: no board,
    // no request, no message, no alert. The optionals tell an unset position from a position of 0,
    // which the lifeIslandBtn row needs.
    struct Row {
        const char* button = "";
        int32_t furthest = 1;   // the furthest gate (battlefield 1004, world boss 1005, free-for-all 1006)
        int corpsLevel = -1;    // -1: no corps (gathering 3, resource battle 5, corps battle 4)
        bool open = false;      // the button's isOpen
        bool bossAuto = false;  // signed up for the world boss's automatic fight
        const BoardDescriptor* board = nullptr;
        std::string event = {};
        std::optional<double> x = {}, y = {};
        std::optional<bool> autoRemove = {};
        std::optional<int> param = {};
        std::vector<Sent> sent = {};
        std::string message = {};
        bool alertFirst = false;
    };
    // A gate must be passed, not just reached: the battlefield refuses at furthest 1004 and lets
    // the player in at 1005. The gate is judged before the button's isOpen: an unpassed gate gives
    // a message, while a passed gate with a closed button gives nothing at all. The corps buttons
    // give one text without a corps and another, naming the level needed, when the corps is too
    // low: level 4 is refused where 5 is needed.
    const std::vector<Row> rows = {
        {"asstaskBtn", 1, -1, false, false, &GameConst::ASSTASK_CONST},
        {"junkBtn", 1, -1, false, false, &GameConst::JUNK_CONST, "JUNK_INIT_S"},
        {"resourceFightBtn", 1004, -1, true, false, nullptr, "", {}, {}, {}, {}, {}, gateMessage(1004)},
        {"resourceFightBtn", 1005, -1, false, false, nullptr},
        {"resourceFightBtn",
         1005,
         -1,
         true,
         false,
         &GameConst::BATTLEFIELDM_CONST,
         "BATTLEFIELD_LIST_GET_ALL_S",
         {},
         22},
        {"challengeBtn", 1, -1, false, false, &GameConst::CHALLENGE_MAIN_BOARD_CONST, "", {}, {}, false},
        {"killActionBtn", 1, -1, false, false, nullptr, "", {}, {}, {}, {}, empty({716})},
        {"luckyWheelBtn", 1, -1, false, false, nullptr, "", {}, {}, {}, {}, empty({465})},
        {"copyBtn", 1, -1, false, false, &GameConst::COPY_CONST, "", {}, 9},
        {"exchangeExploitBtn", 1, -1, false, false, &GameConst::EXCHANGE_EXPLOIT_BOARD_CONST},
        {"worldBossBtn", 1005, -1, true, true, nullptr, "", {}, {}, {}, {}, {}, gateMessage(1005)},
        {"worldBossBtn", 1006, -1, false, true, nullptr},
        {"worldBossBtn", 1006, -1, true, true, &GameConst::WORLD_BOSS_CONST, "ENTER_WORLDBOSS_FB_S"},
        {"worldBossBtn",
         1006,
         -1,
         true,
         false,
         &GameConst::WORLD_BOSS_CONST,
         "ENTER_WORLDBOSS_FB_S",
         {},
         {},
         {},
         {},
         {},
         "",
         true},
        {"jackalBtn", 1, -1, false, false, nullptr, "", {}, {}, {}, {}, empty({759})},
        {"resourceBattleBtn", 1, -1, false, false, nullptr, "", {}, {}, {}, {}, {}, noCorps},
        {"resourceBattleBtn", 1, 4, false, false, nullptr, "", {}, {}, {}, {}, {}, corpsMessage(23001, 5)},
        {"resourceBattleBtn", 1, 5, false, false, &GameConst::RESOURCE_BATTLE_SIGNUP_CONST, "RESOURCEWAR_INIT_S"},
        {"lifeIslandBtn", 1, -1, false, false, &GameConst::LIFE_ISLAND_MAP_CONST, "", 0, 0, false},
        {"messFightBtn", 1006, -1, true, false, nullptr, "", {}, {}, {}, {}, {}, gateMessage(1006)},
        {"messFightBtn", 1007, -1, false, false, nullptr},
        {"messFightBtn", 1007, -1, true, false, &GameConst::MESS_FIGHT_SEARCH_BOARD_CONST},
        {"armyJunkBtn", 1, 2, false, false, nullptr, "", {}, {}, {}, {}, {}, corpsMessage(23002, 3)},
        {"armyJunkBtn", 1, 3, false, false, nullptr, "", {}, {}, {}, {}, empty({679})},
        {"armyFightBtn", 1, -1, false, false, nullptr, "", {}, {}, {}, {}, {}, noCorps},
        {"armyFightBtn", 1, 3, false, false, nullptr, "", {}, {}, {}, {}, {}, corpsMessage(23003, 4)},
        {"armyFightBtn",
         1,
         4,
         false,
         false,
         &GameConst::CORPS_FIGHT_LIST_CONST,
         "CORPS_BATTLE_VS_MAP_S",
         {},
         {},
         {},
         {},
         empty({562, 561})},
        {"barbecueBtn", 1, -1, false, false, &GameConst::ZIPPO_CONST, "ZIPPO_TABBAR_SELECTEDINDEX", {}, {}, true, 2},
        {"miningBtn", 1, -1, false, false, &GameConst::GRENADE_CONST, "GRENADE_TABBAR_SELECTEDINDEX", {}, {}, true, 3},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " furthest " + std::to_string(row.furthest) + " corps " +
                     std::to_string(row.corpsLevel));
        ActivityItemPtr button;
        for (const auto& b : hall->allBtnArr)
            if (b && b->name() == row.button) button = b;
        ASSERT_TRUE(button);
        // One hall serves all rows, so every input that a rule reads is set again for each row;
        // otherwise the gate or corps of the row before would decide this one. A corps level below
        // 0 becomes a null corps.
        gates->maxNote = row.furthest;
        corps->vo = row.corpsLevel < 0 ? nullptr
                                       : std::make_shared<CorpsInfoProxy::Corps>(CorpsInfoProxy::Corps{row.corpsLevel});
        button->isOpen = row.open;
        boss->worldBossAutoFight = row.bossAuto;
        hall->select(button);
        ASSERT_EQ(hall->selectedName, row.button);
        // The log and the request record are emptied after select(), so that only what the click
        // causes is compared below.
        screens->notes.clear();
        requests();

        click(*hall->enterBtn);
        // For these rows the first click may only ask; the board must not open until the yes has
        // run. The ASSERTs inside yes() leave only that helper when they fail, so the checks below
        // still run.
        if (row.alertFirst) {
            EXPECT_TRUE(opened().empty()) << "asks first";
            yes();
        }
        // Rows without a request list expect an empty one, so an unexpected request fails the row
        // just as a missing one does.
        EXPECT_EQ(requests(), row.sent);
        const auto boards = opened();
        if (!row.board) {
            EXPECT_TRUE(boards.empty());
        } else {
            ASSERT_EQ(boards.size(), 1u);
            const UIConstWrapper& w = boards[0];
            // The descriptors are compared by address, so the wrapper has to point at the very
            // constant named in the row and not at one with equal contents.
            EXPECT_EQ(w.uiConst, row.board);
            EXPECT_EQ(w.event, row.event);
            EXPECT_EQ(w.x, row.x);
            EXPECT_EQ(w.y, row.y);
            EXPECT_EQ(w.autoRemove, row.autoRemove);
            if (row.param) {
                // The parameter is held without its static type. Reading it as an int is checked
                // first, since a value stored as another type would leave nothing to dereference.
                ASSERT_TRUE(w.param);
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
        // Counted after the yes has run, so one alert in total also shows that the answer does not
        // bring up a second question.
        EXPECT_EQ(named(EventConst::SHOW_ALERT).size(), row.alertFirst ? 1u : 0u);
    }
}

}  // namespace
}  // namespace hud
