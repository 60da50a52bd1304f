// The result boards on the shipped skins and the manual clock: the victory
// board's counters, items and buttons with the requests its taps send, the
// double reward, the defeat board's countdown and revive, the arena
// caption's wait and fade, and a picture of the victory board
// (build/fight-victory.png).
#include "EndFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Command/DisplayCommand/ShowUICmd.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/fight/ChallengeResultActionMediator.h"
#include "ScreenPixels.h"
#include "VO/GeneralCore.h"
#include "ViewFixture.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/render/Png.h"
#include "rt/render/Renderer.h"
#include "rt/text/TextField.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/CheckBox.h"
#include "xmlUtils/ItemXmlUtil.h"

using namespace fighttest;

// Sets the victory and defeat boards on an 854 by 480 stage with the commands that serve them, so
// that a test can open a board by note, tap it through the stage and let the manual clock run.
// Results are read from the note log, the recorded alerts and the bytes in the memory socket.
class ResultBoards : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        GameConst::STAGE_WIDTH = 854;
        auto& f = rt::Facade::getInstance();
        // These commands carry out the notes and replies the tests send: the opening of a board,
        // the double-reward answer and the defeat board's follow-up.
        f.registerCommand<ShowUICmd>(EventConst::SHOW_UI);
        f.registerCommand<R_ChooseRewardByJobCmd>(PacketConst::CHOOSE_REWARD_BY_JOB_R);
        f.registerCommand<S_REBIRTH_HERE_Cmd>(PacketConst::REBIRTH_HERE_S);
        f.registerCommand<UpdataExploitCmd>(EventConst::FIGHT_FAILE_EXPLOIT_UPDATA);
        // A library's loader name is also its file name, as in skins/fightPassSwf.xml.
        for (const char* lib : {"fightPassSwf", "fightfailSwf", "textEffectSwf", "itemEffectSwf"})
            loaded(rt::AssetKind::Skin, lib, std::string("skins/") + lib + ".xml");
        fields = std::make_shared<FieldSceneProxy>();
        f.registerProxy(fields);
        pass = std::make_shared<FightPassBoardMediator>();
        fail = std::make_shared<FightFailBoardMediator>();
        f.registerMediator(pass);
        f.registerMediator(fail);
        log = std::make_shared<NoteLog>(std::vector<std::string>{"OUT_FIELD", "FIGHT_GATE_AGAIN_S", "SHOW_UI",
                                                                 "CHECK_GOTO_TOWN_ABLE_S", "UN_GRAY",
                                                                 "FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"});
        f.registerMediator(log);
        // Alerts are recorded apart from the log because the tests need their bodies: the text and
        // the yes callback.
        alerts = std::make_shared<testsupport::NoteRecorder>(std::vector<std::string>{EventConst::SHOW_ALERT.name},
                                                             "FightEndAlertCatcher");
        f.registerMediator(alerts);
        socket = connectedSocket();
        stage = rt::make<rt::Stage>(854, 480);
        ToolTip::init(*stage);
    }

    void onField(uint32_t id, int32_t kind) {
        enterEndField(*fields, id, kind);
        // Written through currentField, so the field has to be entered first. The 20 is the price
        // the double-reward alert names.
        fields->currentField->doubleAwardGold = 20;
    }
    // The list needs four values, one for each counter, and items may be at most 4, the length of
    // ids.
    void openVictory(std::vector<int32_t> a, int items) {
        pass->award1 = a[0], pass->award2 = a[1], pass->award3 = a[2], pass->award4 = a[3];
        pass->awards.clear();
        const int32_t ids[] = {110000001, 110000002, 120000001, 110000003};
        for (int i = 0; i < items; ++i) {
            auto item = ItemXmlUtil::createItemById(ids[i], -1);
            ASSERT_TRUE(item);
            // Stacks run 2, 3, 4, 5, so a count on the board tells which item it belongs to.
            item->currentStack = i + 2;
            pass->awards.push_back(item);
        }
        // The awards are already in place, because the board lays out its counters and cells from
        // them as it opens.
        rt::Facade::getInstance().send(EventConst::SHOW_UI, &GameConst::FIGHTENDBOARDONFIELD_CONST);
        ASSERT_TRUE(pass->hasComponent());
        if (!pass->viewComponent()->parent()) stage->addChild(pass->viewComponent());
    }
    // Presses and releases at a stage position, so the stage decides what lies there; a part that
    // is covered at that point does not get the tap. The offset is in the part's own coordinates.
    void tap(const rt::DisplayObject& part, double x = 6, double y = 6) {
        const rt::Point at = part.localToGlobal({x, y});
        stage->pointerDown(at.x, at.y);
        stage->pointerUp(at.x, at.y);
    }
    std::string counter(size_t i) const { return pass->counterTexts()[i]->text(); }

    std::shared_ptr<FieldSceneProxy> fields;
    std::shared_ptr<FightPassBoardMediator> pass;
    std::shared_ptr<FightFailBoardMediator> fail;
    std::shared_ptr<NoteLog> log;
    std::shared_ptr<testsupport::NoteRecorder> alerts;
    std::shared_ptr<rt::MemorySocket> socket;
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(ResultBoards, TheVictoryBoardRollsItsCountersAfter300And1000Ms) {
    onField(10, 1);
    openVictory({120, 0, 35, 8}, 4);
    const auto& c = pass->counters();
    EXPECT_FALSE(c[1]->visible()) << "a counter of 0 is hidden";
    // The first counter's fixed place, from which the others are lined up with gaps of 15.
    EXPECT_DOUBLE_EQ(c[0]->x(), 257);
    EXPECT_DOUBLE_EQ(c[2]->x(), 257 + c[0]->width() + 15) << "the next shown counter moves into its place";
    EXPECT_DOUBLE_EQ(c[3]->x(), c[2]->x() + c[2]->width() + 15);
    EXPECT_FALSE(pass->itemCells()[2] == nullptr);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(pass->itemCells()[i]->visible()) << "only three items show";
    EXPECT_EQ(pass->itemCount(0)->text(), "x0");

    // Just short of the 1300 ms wait of the counters, but past the 1 s roll of the items.
    run(1290);
    EXPECT_EQ(counter(0), "0") << "the roll waits 300 + 1000 ms";
    EXPECT_EQ(pass->itemCount(0)->text(), "x2") << "the items rolled over their 1 s";
    // At 1790 ms the roll has run for about 490 ms, so the value has to lie strictly between 0 and
    // 120. The next 600 ms carry it past its end, where the timer has to have stopped.
    run(500);
    const int mid = std::stoi(counter(0));
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 120);
    run(600);
    EXPECT_EQ(counter(0), "120");
    EXPECT_EQ(counter(2), "35");
    EXPECT_EQ(counter(3), "8");
    EXPECT_EQ(counter(1), "0");
    EXPECT_FALSE(pass->rollTimer.running());
}

TEST_F(ResultBoards, TheVictoryBoardsButtonsByGateAndWhatTheyDo) {
    onField(10, 1);
    openVictory({10, 0, 0, 0}, 0);
    const double slotA = pass->mapBtn->x();
    ASSERT_TRUE(pass->mapBtn->visible() && pass->againBtn->visible());
    EXPECT_FALSE(pass->getBtn->visible());
    tap(*pass->againBtn);
    EXPECT_EQ(log->count("FIGHT_GATE_AGAIN_S"), 1);
    // Opening the board has itself sent SHOW_UI, so the map's note is counted from here.
    const int shows = log->count("SHOW_UI");
    tap(*pass->mapBtn);
    EXPECT_GE(log->count("SHOW_UI"), shows + 1) << "the gate map above the board";
    EXPECT_TRUE(pass->isStage() || pass->viewComponent()->parent()) << "the board stays";
    EXPECT_EQ(log->count("OUT_FIELD"), 0);
    // Gate 6: again and map show, again sends nothing.
    pass->hide();
    // The field changes while the board is hidden, and the next opening lays out the buttons for
    // the new gate.
    onField(6, 1);
    openVictory({10, 0, 0, 0}, 0);
    tap(*pass->againBtn);
    // The log is not cleared in between: the 1 is still the tap at gate 10.
    EXPECT_EQ(log->count("FIGHT_GATE_AGAIN_S"), 1);
    // The first fight of a listed gate: neither; back at slot B.
    pass->hide();
    onField(1001, 3);
    fields->isFirstFight = true;
    openVictory({10, 0, 0, 0}, 0);
    EXPECT_FALSE(pass->mapBtn->visible());
    EXPECT_FALSE(pass->againBtn->visible());
    EXPECT_DOUBLE_EQ(pass->mapBtn->x(), slotA) << "the map button never moves";
    // A tap on the backdrop leaves the field as the back button does.
    tap(*pass->backdrop(), 5, 5);
    EXPECT_EQ(log->count("OUT_FIELD"), 1);
}

TEST_F(ResultBoards, TheDoubleRewardNeedsItsVipLevelAsksAndSendsOp496) {
    onField(10, 2);
    coreOf(*generals->selfGeneral()).vipLevel = 2;  // bossGateVipLevel is 3
    openVictory({30, 0, 5, 4}, 1);
    ASSERT_TRUE(pass->getBtn->visible());
    EXPECT_FALSE(pass->getBtnEnabled());
    tap(*pass->getBtn);
    EXPECT_FALSE(alerts->last(EventConst::SHOW_ALERT)) << "greyed: a press shows the tooltip only";
    EXPECT_EQ(log->count("OUT_FIELD"), 0);
    EXPECT_DOUBLE_EQ(pass->backBtn->x(), FightPassBoardMediator::SLOT_D);

    // The level is changed without a note, so the board is hidden and opened again to read it.
    pass->hide();
    coreOf(*generals->selfGeneral()).vipLevel = 3;
    openVictory({30, 0, 5, 4}, 1);
    EXPECT_TRUE(pass->getBtnEnabled());
    tap(*pass->getBtn);
    const auto alert = alerts->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "花费20金条领取双倍奖励?");
    EXPECT_EQ(alert->targetBtn, AlertOptions::TodayKey(10));
    const int index = BasePacket::spIndex;
    alert->yesFun();
    // The socket is not cleared in this test, so the match also shows that neither tap on the
    // button sent a request before the yes.
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::CHOOSE_REWARD_BY_JOB, [](SendPacket&) {}, index))
        << "op 496 with an empty body";

    // Lets the first roll finish, so that the doubling starts from settled numbers.
    run(2400);
    // The body is one boolean: 0 is a refusal and leaves the board as it is, 1 grants the double
    // reward.
    rt::Facade::getInstance().send(PacketConst::CHOOSE_REWARD_BY_JOB_R, packet(PacketConst::CHOOSE_REWARD_BY_JOB, {0}));
    EXPECT_TRUE(pass->getBtn->visible()) << "false changes nothing";
    rt::Facade::getInstance().send(PacketConst::CHOOSE_REWARD_BY_JOB_R, packet(PacketConst::CHOOSE_REWARD_BY_JOB, {1}));
    EXPECT_FALSE(pass->getBtn->visible());
    EXPECT_TRUE(pass->vipLabel->visible());
    // The second roll is over within 1100 ms, without the opening's 1300 ms wait. Counter 0 goes
    // from 30 to 60 and the item from 2 to 4, while the 5 and the 4 stay.
    run(1100);
    EXPECT_EQ(counter(0), "60");
    EXPECT_EQ(counter(2), "5") << "counter 3 is not doubled";
    EXPECT_EQ(counter(3), "4");
    EXPECT_EQ(pass->itemCount(0)->text(), "x4");
    EXPECT_EQ(pass->award1, 30) << "the fields keep their values";
}

TEST_F(ResultBoards, TheDefeatBoardCountsDownAndRevives) {
    // Names the revive item before the board opens. None is owned here, so an instant revive
    // depends on the check box.
    GameConst::PROP_ID_REBIRTH = 110000001;
    rt::Facade::getInstance().send(
        EventConst::SHOW_UI, UIConstWrapper(&GameConst::FIGHT_FAIL_CONST, EventConst::FIGHT_FAILE_EXPLOIT_UPDATA));
    ASSERT_TRUE(fail->hasComponent());
    stage->addChild(fail->boardParent);
    EXPECT_EQ(fail->sum(), 0u);
    EXPECT_EQ(fail->timeText->text(), "15秒后自动回城");
    tap(*fail->immediatelyBtn);
    EXPECT_EQ(log->count("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"), 1) << "no item and the box clear";
    EXPECT_TRUE(socket->written().empty());
    // With the box ticked, the same tap sends the request instead of the message that refuses it.
    fail->checkBox()->setSelected(true);
    const int index = BasePacket::spIndex;
    tap(*fail->immediatelyBtn);
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::REBIRTH_HERE, [](SendPacket& p) { p.writeBoolean(true); }, index))
        << "op 529 with true: buy the item";

    run(1000);
    EXPECT_EQ(fail->timeText->text(), "14秒后自动回城");
    // 1000 + 13000 ms leave one second to go, so no return to town is asked for yet. The 1020 ms
    // that follow pass the 15 s mark by one 20 ms step.
    run(13000);
    EXPECT_EQ(log->count("CHECK_GOTO_TOWN_ABLE_S"), 0);
    run(1020);
    EXPECT_EQ(log->count("CHECK_GOTO_TOWN_ABLE_S"), 1) << "after the 15th second";
    EXPECT_EQ(log->count("UN_GRAY"), 1);
}

TEST_F(ResultBoards, TheArenaCaptionWaits3SecondsThenFades) {
    auto main = std::make_shared<MainMediator>();
    rt::Facade::getInstance().registerMediator(main);
    auto caption = std::make_shared<ChallengeResultActionMediator>();
    rt::Facade::getInstance().registerMediator(caption);
    rt::Facade::getInstance().send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, 0);
    ASSERT_TRUE(caption->shown());
    EXPECT_EQ(caption->shown()->alpha(), 1);
    EXPECT_EQ(caption->container()->getChildAt(1), caption->shown()) << "a draw shows the defeat text";
    // One 20 ms step short of the 3 s wait, so the caption is still fully opaque.
    run(2980);
    EXPECT_EQ(caption->shown()->alpha(), 1);
    // Sent just before the first caption would begin to fade. It takes that caption's place, now
    // with child 0, and the full 3 s start again.
    rt::Facade::getInstance().send(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW, 1);
    EXPECT_EQ(caption->index(), 0) << "a second caption waits anew";
    EXPECT_EQ(caption->container()->getChildAt(0), caption->shown());
    run(3000 + 300);
    ASSERT_TRUE(caption->shown());
    // 300 ms into the fade, about nine steps of 0.03 are gone: 1 - 0.27 = 0.73. The tolerance
    // allows one step more or less.
    EXPECT_NEAR(caption->shown()->alpha(), 1 - 0.03 * 9, 0.031);
    // A whole fade takes 34 steps of 0.03, roughly 1130 ms at that pace, so 1300 ms in all bring
    // it to its end and the caption is gone.
    run(1000);
    EXPECT_FALSE(caption->running());
    EXPECT_FALSE(caption->shown());
}

// A gain line of the fight drawn under the board does not show through it.
TEST_F(ResultBoards, TheVictoryBoardHidesWhatLiesBelowIt) {
    onField(10, 1);
    openVictory({1280, 560, 35, 12}, 3);
    // Outlasts the wait and the roll, so the pixels are those of a settled board.
    run(2500);
    // The plate is the board's own drawing, 720 by 320 from its origin (the
    // view also holds the stage's backdrop).
    auto view = pass->viewComponent();
    ASSERT_TRUE(view);
    const rt::Point origin = view->localToGlobal({0, 0});
    rt::Rect plate{origin.x, origin.y, 720, 320};
    // Takes 12 off each side, which leaves 696 by 296 to look at.
    plate = {plate.x + 12, plate.y + 12, plate.width - 24, plate.height - 24};  // inside the rounded corners
    ASSERT_GT(plate.width * plate.height, 0);
    EXPECT_EQ(testsupport::ScreenPixels::seeThrough(*stage, plate), 0u)
        << "pixels of the ground show through the board";
}

TEST_F(ResultBoards, ScreenshotOfTheVictoryBoard) {
    onField(10, 1);
    openVictory({1280, 560, 35, 12}, 3);
    run(2500);
    constexpr int W = 854, H = 480;
    // The picture starts as one opaque colour, which stays wherever the stage draws nothing.
    std::vector<uint32_t> px(size_t(W) * H, 0xff405060);
    // The last value is the length of a row in bytes, four for each pixel.
    rt::RenderTarget target{px.data(), W, H, W * 4};
    rt::createCairoRenderer()->render(*stage, target);
    // The picture is there to be looked at: the test asks that it can be drawn and written, and
    // compares no pixels.
    ASSERT_TRUE(rt::writePng(std::string(GAME_BINARY_DIR) + "/fight-victory.png", target));
}
