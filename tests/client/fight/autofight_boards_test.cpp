// The field auto-fight board on the shipped skin: the count, the quick
// button by VIP level, the stop button's labels, grey state and requests,
// and the quick finish's price, recharge alert and confirmation.
#include "EndFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/fight/AutoFightBoardMediator.h"
#include "GameMvc/Mediator/fight/UnderGroundAutoFightBoardMediator.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "ViewFixture.h"
#include "rt/display/Stage.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"

using namespace fighttest;

namespace {

std::string labelOf(const rt::DisplayObject& button) {
    const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(&button);
    auto label = box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")) : nullptr;
    return label ? label->text() : "";
}

class AutoFightBoard : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        GameConst::STAGE_WIDTH = 854;
        auto& f = rt::Facade::getInstance();
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        loaded(rt::AssetKind::Skin, "autoFightSwf", "skins/autoFightSwf.xml");
        f.registerProxy(fields = std::make_shared<FieldSceneProxy>());
        f.registerProxy(autoFight = std::make_shared<AutoFightProxy>());
        f.registerMediator(board = std::make_shared<AutoFightBoardMediator>());
        alerts = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::SHOW_ALERT.name, EventConst::SHOW_RECHARGE_ALERT.name,
                                     EventConst::AUTO_FIGHT_MOVE_STOP.name},
            "AutoFightAlertCatcher");
        f.registerMediator(alerts);
        socket = connectedSocket();
        stage = rt::make<rt::Stage>(854, 480);
        ToolTip::init(*stage);
    }
    void open(int32_t vip, int32_t count = 2) {
        generals->selfGeneral()->vipLevel = vip;
        autoFight->autoFightNum = count;
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::AUTOFIGHT_BOARD_CONST);
        ASSERT_TRUE(board->hasComponent());
        ASSERT_TRUE(board->btn && board->quickBtn && board->descLabel);
        if (!board->viewComponent()->parent()) stage->addChild(board->viewComponent());
    }
    static void tap(rt::DisplayObject& part) {
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        part.dispatchEvent(click);
    }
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

    generals->selfGeneral()->vipLevel = 3;
    rt::Facade::getInstance().send(EventConst::UPDATA_SCENE_SELF_VIP);
    EXPECT_TRUE(board->quickBtn->visible()) << "a raised level shows it while the board exists";
    EXPECT_NE(board->btn->x(), alone) << "the stop button moves beside it";

    board->setDesc(12);
    EXPECT_EQ(board->descLabel->text(), "剩余挂机次数:12次");
}

TEST_F(AutoFightBoard, TheStopButtonFollowsTheWalkAndTheFight) {
    open(0);
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_MOVE_STOP);
    EXPECT_EQ(labelOf(*board->btn), "开始挂机");
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_MOVE_START);
    EXPECT_EQ(labelOf(*board->btn), "停止挂机");

    rt::Facade::getInstance().send(EventConst::READY_TO_FIHGT);
    EXPECT_FALSE(board->stopEnabled());
    socket->clearWritten();
    tap(*board->btn);
    EXPECT_TRUE(socket->written().empty()) << "a grey stop button only shows its tooltip";
    rt::Facade::getInstance().send(EventConst::AUTO_FIGHT_BTN_ENABLED, true);
    EXPECT_TRUE(board->stopEnabled());
}

TEST_F(AutoFightBoard, StopAlwaysSendsItsRequestAndEndsOnlyARunningWalk) {
    open(0, 4);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "walking" : "already stopped");
        autoFight->isRun = running;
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
        board->setDesc(c.leftTimes);
        EXPECT_EQ(board->quickGroups(), c.groups);
        EXPECT_EQ(board->quickCost(), c.groups * 2) << "autoFightGold 2 a group";
    }
    fields->currentField->monsterNum1 = 0;
    EXPECT_EQ(board->quickGroups(), 0) << "never below 0";
}

TEST_F(AutoFightBoard, QuickFinishIsFreeFromItsVipLevelElseAskedAndConfirmed) {
    fields->currentField = std::make_shared<FieldVO>();
    fields->currentField->monsterNum1 = 3;
    open(8, 1);
    socket->clearWritten();
    int index = BasePacket::spIndex;
    tap(*board->quickBtn);
    EXPECT_EQ(socket->written(), emptyRequest(PacketConst::QUICK_AUTOFIGHT, index)) << "VIP 8: at once";
    EXPECT_EQ(alerts->count(EventConst::SHOW_RECHARGE_ALERT.name), 0u);

    generals->selfGeneral()->vipLevel = 3;
    socket->clearWritten();
    tap(*board->quickBtn);
    EXPECT_TRUE(socket->written().empty());
    const auto recharge = alerts->last(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->needed, 12) << "(3 x 1 + 3) groups x 2 gold";
    EXPECT_EQ(recharge->message, "金条不足{x},请先充值");
    recharge->action();
    const auto ask = alerts->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->desc, "快速完成剩余1次挂机需要花费12金条,确定吗?");
    EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(12));
    EXPECT_TRUE(ask->isMask && ask->hasNoBtn);
    index = BasePacket::spIndex;
    ask->yesFun();
    EXPECT_EQ(socket->written(), emptyRequest(PacketConst::QUICK_AUTOFIGHT, index));
}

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
    void openFortress(const rt::Note<void>& followUp) {
        rt::Facade::getInstance().send(EventConst::SHOW_UI,
                                       UIConstWrapper(&GameConst::UNDERGROUND_AUTOFIGHT_BOARD_CONST, followUp));
        ASSERT_TRUE(fortress->hasComponent());
        ASSERT_TRUE(fortress->startBtn && fortress->pauseBtn && fortress->passNowBtn);
        stage->addChild(fortress->viewComponent());
    }
    std::shared_ptr<UnderGroundAutoFightBoardMediator> fortress;
    std::shared_ptr<FbSceneMediator> room;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

TEST_F(FortressBoard, TheOpeningStartsTheRunOnlyWhenTheRoomIsIdle) {
    room->ready = true;
    openFortress(EventConst::JACKAL_AUTOFIGHT_START);
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->startBtn)) << "lining up";
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_START.name), 0u) << "starts nothing";
    EXPECT_TRUE(fortress->startBtn->visible());
    EXPECT_FALSE(fortress->pauseBtn->visible());
    EXPECT_FALSE(fortress->passNowBtn->visible()) << "no fortress map selected";

    room->ready = false;
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    rt::Facade::getInstance().send(EventConst::JACKAL_AUTOFIGHT_START);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_START.name), 1u);
}

TEST_F(FortressBoard, AFightGreysTheButtonsAndHidesTheCloseButtonAndClosingStopsTheRun) {
    openFortress(EventConst::JACKAL_AUTOFIGHT_START);
    autoFight->isRun = true;
    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_START);
    EXPECT_TRUE(fortress->pauseBtn->visible());
    EXPECT_FALSE(fortress->startBtn->visible());

    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, false);
    EXPECT_FALSE(UnderGroundAutoFightBoardMediator::enabled(fortress->pauseBtn));
    ASSERT_TRUE(fortress->closeBtn);
    EXPECT_FALSE(fortress->closeBtn->visible());
    notes->clear();
    tap(*fortress->pauseBtn);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 0u) << "grey: only the tooltip";

    rt::Facade::getInstance().send(EventConst::UNDERGOUNRD_AUTO_FIGHT_BTN_ENABLED, true);
    EXPECT_TRUE(fortress->closeBtn->visible());
    tap(*fortress->pauseBtn);
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 1u);

    notes->clear();
    stage->removeChild(fortress->viewComponent());
    EXPECT_EQ(notes->count(EventConst::UNDERGOUNRD_AUTO_FIGHT_STOP.name), 1u) << "leaving the stage stops the run";
}

}  // namespace
