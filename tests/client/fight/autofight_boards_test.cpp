// The field auto-fight board on the shipped skin: the count, the quick
// button by VIP level, the stop button's labels, grey state and requests,
// and the quick finish's price, recharge alert and confirmation; the
// fortress board's buttons, its pass-now rule and price request; the
// settings board's count, stamina cost and start request.
#include "EndFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/fight/AutoFightBoardMediator.h"
#include "GameMvc/Mediator/fight/AutoFightSettingMediator.h"
#include "GameMvc/Mediator/fight/UnderGroundAutoFightBoardMediator.h"
#include "GameMvc/Mediator/jackal/FortressMapChoice.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/jackal/JackalProxy.h"
#include "VO/GeneralCore.h"
#include "VO/PlayerValues.h"
#include "ViewFixture.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"

using namespace fighttest;

namespace {

// Looks for a child named "label" and answers with an empty string when the part is no container
// or the child is no text field, so a missing label fails a comparison instead of crashing the
// test.
std::string labelOf(const rt::DisplayObject& button) {
    const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&button);
    auto label = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")) : nullptr;
    return label ? label->text() : "";
}

// Joins the auto-fight board to its proxies and a memory socket, so that a test drives it with
// notes and taps and reads back labels, recorded alerts and the exact bytes sent. A test calls
// open() before it touches a button, as open() is what shows the board and checks that its parts
// are there. The fortress and settings fixtures further down build on this set-up.
class AutoFightBoard : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The base set-up leaves 800 here; 854 matches the width of the stage made below.
        GameConst::STAGE_WIDTH = 854;
        auto& f = rt::Facade::getInstance();
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        // Has to come after the base set-up, which resets the asset queue and clears the skin
        // libraries.
        loaded(rt::AssetKind::Skin, "autoFightSwf", "skins/autoFightSwf.xml");
        f.registerProxy(fields = std::make_shared<FieldSceneProxy>());
        f.registerProxy(autoFight = std::make_shared<AutoFightProxy>());
        f.registerMediator(board = std::make_shared<AutoFightBoardMediator>());
        // Records the alert notes with their bodies, so a test can check an alert's text and call
        // its callbacks itself.
        alerts = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SHOW_ALERT.name, EventConst::SHOW_RECHARGE_ALERT.name,
                                     EventConst::AUTO_FIGHT_MOVE_STOP.name},
            "AutoFightAlertCatcher");
        f.registerMediator(alerts);
        socket = connectedSocket();
        stage = rt::make<rt::Stage>(854, 480);
        ToolTip::init(*stage);
    }
    // The VIP level and the count are written before SHOW_UI, because the build takes its label
    // and the state of the quick button from them. A failed ASSERT leaves only this helper, not
    // the calling test.
    void open(int32_t vip, int32_t count = 2) {
        coreOf(*generals->selfGeneral()).vipLevel = vip;
        autoFight->autoFightNum = count;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::AUTOFIGHT_BOARD_CONST);
        ASSERT_TRUE(board->hasComponent());
        ASSERT_TRUE(board->btn && board->quickBtn && board->descLabel);
        // Added by hand only when showing the board has not already given it a parent.
        if (!board->viewComponent()->parent()) stage->addChild(board->viewComponent());
    }
    // Dispatches the click straight to the part with no hit test, so it arrives even at a grey or
    // covered button and the handler itself has to refuse it.
    static void tap(rt::DisplayObject& part) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        part.dispatchEvent(click);
    }
    // Expected bytes of a request without a body. The index is the value of BasePacket::spIndex
    // read before the tap, since a sent packet is compared under the index it was built with.
    std::vector<uint8_t> emptyRequest(uint32_t op, int index) {
        return requestBytes(
            op, [](SendPacket&) {}, index);
    }

    std::shared_ptr<FieldSceneProxy> fields;
    std::shared_ptr<AutoFightProxy> autoFight;
    std::shared_ptr<AutoFightBoardMediator> board;
    std::shared_ptr<testsupport::NoteRecorder> alerts;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(AutoFightBoard, TheFirstBuildShowsTheCountTheLabelsAndTheQuickButtonByVip) {
    open(2, 7);
    EXPECT_EQ(board->descLabel->text(), "剩余挂机次数:7次");
    EXPECT_EQ(board->leftTimes, 7u);
    EXPECT_EQ(labelOf(*board->btn), "停止挂机");
    EXPECT_EQ(labelOf(*board->quickBtn), "快速");
    EXPECT_FALSE(board->quickBtn->visible()) << "below quickAutoFightVipLv 3";
    const double alone = board->btn->x();

    coreOf(*generals->selfGeneral()).vipLevel = 3;
    // The level was changed directly in the general's data; this note is what tells the open board
    // to look at it again.
    rt::Facade::getInstance().send(EventConst::UPDATA_SCENE_SELF_VIP);
    EXPECT_TRUE(board->quickBtn->visible()) << "a raised level shows it while the board exists";
    EXPECT_NE(board->btn->x(), alone) << "the stop button moves beside it";

    board->setDesc(12);
    EXPECT_EQ(board->descLabel->text(), "剩余挂机次数:12次");
}

TEST_F(AutoFightBoard, TheStopButtonFollowsTheWalkAndTheFight) {
    open(0);
    // The label follows the two walk notes alone: the test neither taps the button nor touches
    // isRun.
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_MOVE_STOP);
    EXPECT_EQ(labelOf(*board->btn), "开始挂机");
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_MOVE_START);
    EXPECT_EQ(labelOf(*board->btn), "停止挂机");

    // This note greys the button, and it stays grey until AUTO_FIGHT_BTN_ENABLED arrives with
    // true.
    rt::Facade::getInstance().send(EventConst::READY_TO_FIHGT);
    EXPECT_FALSE(board->stopEnabled());
    // Drops whatever was written earlier, so the empty check speaks of this tap alone.
    socket->clearWritten();
    tap(*board->btn);
    EXPECT_TRUE(socket->written().empty()) << "a grey stop button only shows its tooltip";
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_BTN_ENABLED, true);
    EXPECT_TRUE(board->stopEnabled());
}

// The request goes out in both passes. Only a running walk also gets the stop note and has its
// count set to -1; when nothing runs, the 4 stays 4.
TEST_F(AutoFightBoard, StopAlwaysSendsItsRequestAndEndsOnlyARunningWalk) {
    open(0, 4);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "walking" : "already stopped");
        autoFight->isRun = running;
        // Both passes share one board, so the count, the notes and the socket are put back before
        // each tap.
        autoFight->autoFightNum = 4;
        alerts->clear();
        socket->clearWritten();
        const int index = BasePacket::spIndex;
        tap(*board->btn);
        EXPECT_EQ(socket->written(), emptyRequest(PacketConst::PAUST_AUTOFIGHT, index));
        EXPECT_EQ(alerts->count(EventConst::AUTO_FIGHT_MOVE_STOP.name), running ? 1u : 0u);
        EXPECT_EQ(autoFight->autoFightNum, running ? -1 : 4);
    }
}

TEST_F(AutoFightBoard, QuickFinishCosts) {
    fields->currentField = std::make_shared<FieldVO>();
    fields->currentField->monsterNum1 = 3;
    struct Case {
        const char* name;
        uint32_t leftTimes;
        int32_t groups;  // with the field at group 0
    };
    // monsterNum1 x leftTimes + monsterNum1 - curGroupId, at least 0.
    const Case cases[] = {{"two runs to come", 2, 9}, {"the last run", 0, 3}};
    open(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // setDesc() does more than write the label: the number it is given is also the runs left
        // that the price is reckoned from.
        board->setDesc(c.leftTimes);
        // With 3 groups in the field and the fight at group 0, two runs to come give 3 x 2 + 3 - 0
        // = 9 groups and 18 gold; none to come gives 3 x 0 + 3 - 0 = 3 groups and 6 gold.
        EXPECT_EQ(board->quickGroups(), c.groups);
        EXPECT_EQ(board->quickCost(), c.groups * 2) << "autoFightGold 2 a group";
    }
    fields->currentField->monsterNum1 = 0;
    EXPECT_EQ(board->quickGroups(), 0) << "never below 0";
}

// Follows the paid path through its three stages: the recharge alert, whose action raises the
// confirmation, whose yes callback sends the request. The socket is cleared before the paid tap
// and holds exactly one request at the end, so nothing goes out before the yes.
TEST_F(AutoFightBoard, QuickFinishIsFreeFromItsVipLevelElseAskedAndConfirmed) {
    fields->currentField = std::make_shared<FieldVO>();
    fields->currentField->monsterNum1 = 3;
    open(8, 1);
    socket->clearWritten();
    int index = BasePacket::spIndex;
    tap(*board->quickBtn);
    EXPECT_EQ(socket->written(), emptyRequest(PacketConst::QUICK_AUTOFIGHT, index)) << "VIP 8: at once";
    EXPECT_EQ(alerts->count(EventConst::SHOW_RECHARGE_ALERT.name), 0u);

    // No note follows this change, so the tap has to read the level at the moment it is made.
    // Level 3 is enough to show the button but not to make it free.
    coreOf(*generals->selfGeneral()).vipLevel = 3;
    socket->clearWritten();
    tap(*board->quickBtn);
    EXPECT_TRUE(socket->written().empty());
    const auto recharge = alerts->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->needed, 12) << "(3 x 1 + 3) groups x 2 gold";
    EXPECT_EQ(recharge->message, "金条不足{x},请先充值");
    // The recorder only keeps the note, so the test runs the alert's callback itself to reach the
    // next stage.
    recharge->action();
    const auto ask = alerts->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, "快速完成剩余1次挂机需要花费12金条,确定吗?");
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(12));
    EXPECT_TRUE(ask->isMask && ask->hasNoBtn);
    // Read again, because a packet has gone out since the first reading.
    index = BasePacket::spIndex;
    ask->yesFun();
    EXPECT_EQ(socket->written(), emptyRequest(PacketConst::QUICK_AUTOFIGHT, index));
}

// Adds the fortress board and the room mediator whose state decides whether a run may start. The
// run's start and stop notes are recorded, and they are how the tests see what the board decided.
class FortressBoard : public AutoFightBoard {
protected:
    void SetUp() override {
        AutoFightBoard::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerMediator(fortress = std::make_shared<UnderGroundAutoFightBoardMediator>());
        f.registerMediator(room = std::make_shared<FbSceneMediator>());
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::UNDERGOUNRD_AUTO_FIGHT_START.name,
                                     EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name},
            "FortressNotes");
        f.registerMediator(notes);
    }
    // The follow-up note travels with the board's constant, so opening the board also delivers the
    // note that may start a run.
    void openFortress(const rt::Note<void>& followUp) {
        rt::Facade::getInstance().send(EventConst::SHOW_UI,
                                       UIConstWrapper(&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, followUp));
        ASSERT_TRUE(fortress->hasComponent());
        ASSERT_TRUE(fortress->startBtn && fortress->pauseBtn && fortress->passNowBtn);
        // The component goes on the stage so that a test can take it off again and watch the run
        // stop.
        stage->addChild(fortress->viewComponent());
    }
    std::shared_ptr<UnderGroundAutoFightBoardMediator> fortress;
    std::shared_ptr<FbSceneMediator> room;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(FortressBoard, TheOpeningStartsTheRunOnlyWhenTheRoomIsIdle) {
    // Has to be set before the opening, because the follow-up note already asks whether the room
    // is idle. A room that is lining up leaves the start button grey and sends no start note.
    room->ready = true;
    openFortress(EventConst::JACKAL_AUTOFIGHT_START);
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->startBtn)) << "lining up";
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_START.name), 0u) << "starts nothing";
    EXPECT_TRUE(fortress->startBtn->visible());
    EXPECT_FALSE(fortress->pauseBtn->visible());
    EXPECT_FALSE(fortress->passNowBtn->visible()) << "no fortress map selected";

    // The same start note is now sent by hand to an idle room with its buttons released, and has
    // to start the run exactly once.
    room->ready = false;
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    rt::Facade::getInstance().send(EventConst::JACKAL_AUTOFIGHT_START);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_START.name), 1u);
}

TEST_F(FortressBoard, AFightGreysTheButtonsAndHidesTheCloseButtonAndClosingStopsTheRun) {
    openFortress(EventConst::JACKAL_AUTOFIGHT_START);
    // The test plays the owner of the run: it sets the flag and then announces the start itself.
    autoFight->isRun = true;
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
    EXPECT_TRUE(fortress->pauseBtn->visible());
    EXPECT_FALSE(fortress->startBtn->visible());

    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, false);
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->pauseBtn));
    ASSERT_TRUE(fortress->closeBtn);
    EXPECT_FALSE(fortress->closeBtn->visible());
    // Cleared so that the counts below speak of the two taps on pause, one while it is grey and
    // one after its release.
    notes->clear();
    tap(*fortress->pauseBtn);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 0u) << "grey: only the tooltip";

    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    EXPECT_TRUE(fortress->closeBtn->visible());
    tap(*fortress->pauseBtn);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 1u);

    notes->clear();
    // Taking the component off the stage has to announce the stop by itself, with no tap on the
    // close button.
    stage->removeChild(fortress->viewComponent());
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 1u) << "leaving the stage stops the run";
}

// The fortress list board as the auto-fight board sees it: the chosen map.
class MapList : public rt::Mediator, public FortressMapChoice {
public:
    // Registers under the list board's name, so that the auto-fight board finds this mediator when
    // it looks for the chosen map.
    MapList() : rt::Mediator(FortressMapChoice::NAME) {}
    std::optional<Map> selectedMap() const override { return chosen; }
    // What selectedMap() answers. Empty means that no map is chosen; the test sets it directly.
    std::optional<Map> chosen;
};

TEST_F(FortressBoard, PassNowFollowsTheChosenMapAndTheVipLevels) {
    // The shipped settings: pass-now shows from VIP 2 and works from VIP 4.
    auto list = std::make_shared<MapList>();
    rt::Facade::getInstance().registerMediator(list);
    rt::Facade::getInstance().registerProxy(std::make_shared<JackalProxy>());
    // A row holds the chosen map and the VIP level, then what they must lead to. The enabled
    // column is compared only when the button is shown.
    struct Case {
        const char* name;
        std::optional<FortressMapChoice::Map> map;
        int32_t vip;
        bool shown, enabled;
    };
    // The first two rows use VIP 9, so that only the map can hide the button. The other three keep
    // an open map and step the level through 1, 2 and 4, across both limits.
    const Case cases[] = {
        {"no chosen map", std::nullopt, 9, false, false},
        {"a map not open for auto", FortressMapChoice::Map{3, false}, 9, false, false},
        {"below passNowVisible", FortressMapChoice::Map{3, true}, 1, false, false},
        {"shown, below passNowOpen", FortressMapChoice::Map{3, true}, 2, true, false},
        {"shown and enabled", FortressMapChoice::Map{3, true}, 4, true, true},
    };
    openFortress(EventConst::JACKAL_AUTOFIGHT_START);
    // No map is chosen yet, so this is the place of the start button while pass-now is hidden.
    const double alone = fortress->startBtn->x();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->chosen = c.map;
        coreOf(*generals->selfGeneral()).vipLevel = c.vip;
        // Neither the new map nor the new level is announced here, so the rule is applied by a
        // direct call.
        fortress->checkPassNowIsOpen();
        EXPECT_EQ(fortress->passNowBtn->visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(UnderGroundAutoFightBoardMediator::enabled(fortress->passNowBtn), c.enabled);
            EXPECT_NE(fortress->startBtn->x(), alone) << "start beside pass-now";
        } else {
            EXPECT_EQ(fortress->startBtn->x(), alone);
        }
    }

    // A tap stops the run, then asks the price of the chosen map (op 767).
    notes->clear();
    // The last row still holds, map 3 at VIP 4, so pass-now is live and the request has to carry a
    // 3.
    socket->clearWritten();
    const int index = BasePacket::spIndex;
    tap(*fortress->passNowBtn);
    // Comparing the whole order shows a single stop note and no start note.
    EXPECT_EQ(notes->order(), std::vector<std::string>{EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name});
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::FORTRESS_GET_PASS_COST, [](SendPacket& p) { p.writeInt(3); }, index));

    // A fight greys pass-now; its end brings it back as far as the rule allows.
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, false);
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->passNowBtn));
    // Level 2 lies between the two limits. The release has to apply the rule anew and not simply
    // lift the grey: the button shows again but stays grey.
    coreOf(*generals->selfGeneral()).vipLevel = 2;
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    EXPECT_TRUE(fortress->passNowBtn->visible());
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->passNowBtn));
    socket->clearWritten();
    tap(*fortress->passNowBtn);
    EXPECT_TRUE(socket->written().empty()) << "grey: nothing is asked";

    // The opening's follow-up clears the list board's auto flag.
    list->isClickAutoBtn = true;
    rt::Facade::getInstance().send(EventConst::JACKAL_AUTOFIGHT_START);
    EXPECT_FALSE(list->isClickAutoBtn);
}

// Opens the settings board for a field that wants 3 fights and then tells it the gate. Stamina
// limits the count, and count, gate and type together make up the start request.
class AutoFightSetting : public AutoFightBoard {
protected:
    void SetUp() override {
        AutoFightBoard::SetUp();
        rt::Facade::getInstance().registerMediator(setting = std::make_shared<AutoFightSettingMediator>());
        fields->currentField = std::make_shared<FieldVO>();
        // The count the board begins with. Both tests give stamina for fewer fights than this, so
        // the limit always takes hold.
        fields->currentField->autoFightCount = 3;
    }
    // Stamina is set before the opening, while the gate note is sent to the board once it is open.
    // The gate body holds the gate id and then the type: {-1, 2} is the current field with type 2,
    // {5, 1} is gate 5 with type 1.
    void openSetting(int32_t stamina, std::vector<int32_t> gate) {
        valuesOf(*generals->selfGeneral()).physicalPower = stamina;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::AUTOFIGHT_SETTING_CONST);
        ASSERT_TRUE(setting->hasComponent());
        ASSERT_TRUE(setting->countBox && setting->allBox && setting->countInput && setting->costLabel &&
                    setting->startBtn);
        rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_GAGEID, std::move(gate));
    }
    // The order count, gate, type is part of the check, since the request is compared byte by
    // byte.
    std::vector<uint8_t> startRequest(int32_t count, int32_t gate, int32_t type, int index) {
        return requestBytes(
            PacketConst::START_AUTOFIGHT,
            [&](SendPacket& p) {
                p.writeInt(count);
                p.writeInt(gate);
                p.writeInt(type);
            },
            index);
    }
    // Builds the coloured markup with StringTool, so a comparison covers the colour as well as the
    // number.
    static std::string cost(int32_t stamina, uint32_t colour) {
        return "消耗体力:" + StringTool::getColorStr(std::to_string(stamina) + "点", colour);
    }
    std::shared_ptr<AutoFightSettingMediator> setting;
};

TEST_F(AutoFightSetting, TheCountStaysWithinTheStaminaAndTheStartAsksForIt) {
    // autoFightPhysicalPower 5: 12 stamina pay two fights.
    openSetting(12, {-1, 2});
    // 12 stamina at 5 a fight pay 12 / 5 = 2 whole fights, fewer than the 3 the field asks for.
    EXPECT_EQ(setting->count(), 2) << "the field's 3 cut to what the stamina pays";
    EXPECT_EQ(setting->countInput->text(), "2");
    EXPECT_TRUE(setting->countBox->selected());
    // Gate -1 is the current field, where one fight costs nothing: (2 - 1) x 5 = 5.
    EXPECT_EQ(setting->staminaCost(), 5) << "one fight less on the current field";
    EXPECT_EQ(setting->costLabel->htmlText(), cost(5, AutoFightSettingMediator::AFFORDABLE));
    EXPECT_EQ(labelOf(*setting->startBtn), "开始挂机");

    struct Typed {
        const char* text;
        int32_t count;
    };
    // A typed 0 is raised to 1, and 99999, the longest number five characters allow, is cut to the
    // 2 the stamina pays. The last row leaves the count at 1 for the request below.
    for (const Typed& t : {Typed{"0", 1}, Typed{"99999", 2}, Typed{"1", 1}}) {
        SCOPED_TRACE(t.text);
        setting->countInput->setText(t.text);
        rt::Event change(rt::Event::CHANGE);
        // Setting the text is followed by a change event sent by hand, as typing would raise it.
        // The board then limits the count and writes the result back into the input.
        setting->countInput->dispatchEvent(change);
        EXPECT_EQ(setting->count(), t.count);
        EXPECT_EQ(setting->countInput->text(), std::to_string(t.count));
    }
    EXPECT_EQ(setting->countInput->maxChars(), 5);

    socket->clearWritten();
    int index = BasePacket::spIndex;
    tap(*setting->startBtn);
    EXPECT_EQ(socket->written(), startRequest(1, -1, 2, index));

    // All stamina: the two paid fights and the one the field gives.
    rt::Event select("select");
    // The two boxes exclude each other: selecting this one has to clear the count box.
    setting->allBox->dispatchEvent(select);
    EXPECT_TRUE(setting->allStamina());
    EXPECT_FALSE(setting->countBox->selected());
    EXPECT_TRUE(setting->allBox->selected());
    // The free fight is added to the two that 12 stamina pay, which makes 3 in the request, and
    // the cost is (3 - 1) x 5 = 10.
    EXPECT_EQ(setting->requestCount(), 3);
    EXPECT_EQ(setting->staminaCost(), 10);
    socket->clearWritten();
    index = BasePacket::spIndex;
    tap(*setting->startBtn);
    EXPECT_EQ(socket->written(), startRequest(3, -1, 2, index));
}

TEST_F(AutoFightSetting, AnotherGateCostsEveryFightAndTooLittleStaminaGreysTheStart) {
    // 4 stamina pay no whole fight, yet the count is held at 1. Gate 5 is not the current field,
    // so no fight is free and the cost is 1 x 5 = 5, more than the 4 at hand, which greys the
    // start button.
    openSetting(4, {5, 1});
    EXPECT_EQ(setting->count(), 1) << "at least one";
    EXPECT_EQ(setting->staminaCost(), 5);
    EXPECT_FALSE(setting->startEnabled());
    EXPECT_EQ(setting->costLabel->htmlText(), cost(5, AutoFightSettingMediator::UNAFFORDABLE));
    socket->clearWritten();
    tap(*setting->startBtn);
    EXPECT_TRUE(socket->written().empty());

    // A short gate body changes nothing.
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_GAGEID, std::vector<int32_t>{-1});
    // {-1} lacks the type, so the whole body is ignored: the gate stays 5 instead of turning to -1
    // beside the old type.
    EXPECT_EQ(setting->gateId(), 5);
    EXPECT_EQ(setting->type(), 1);
}

}  // namespace
