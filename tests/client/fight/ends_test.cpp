// The ends of a playback: the last tick, the skip of a replay, the
// quick-over button of a live fight, the development double tap on the step
// counter, and the intro cut-scenes' own ends. Each ends the playback once:
// a live fight sends its end once, a replay shows its end state and the
// work it had scheduled still shows.
#include "ActiveScene.h"
#include "GameLogic/Network/BasePacket.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "PlaybackFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "rt/text/TextField.h"
#include "sdk/ServerInfoUtils.h"

using namespace fighttest;

namespace {

// A cut-scene with its view, registered under its name.
std::shared_ptr<BaseUIMediator> cutScene(const char* name) {
    // The playback looks for a cut-scene by its mediator name, so registering one is enough to
    // make the next fight an intro fight.
    auto cg = std::make_shared<BaseUIMediator>(name);
    cg->initUI(rt::make<rt::Sprite>());
    rt::Facade::getInstance().registerMediator(cg);
    return cg;
}

}  // namespace

class EndsTest : public PlaybackFixture {
protected:
    // A field fight on gate 5 of kind 1 (one whose fights may be ended
    // early) by a player of VIP level `vip`.
    void onQuickOverField(int32_t vip, uint32_t gate = 5) {
        // The quick-over button depends on three things set here: an active field scene, a gate
        // that allows it and the VIP level of the player's own general. They must be in place
        // before play().
        auto field = std::make_shared<ActiveScene<FieldMediator>>();
        rt::Facade::getInstance().registerMediator(field);
        auto fields = std::make_shared<FieldSceneProxy>();
        fields->currentField = std::make_shared<FieldVO>();
        fields->currentField->id = gate;
        fields->currentField->diffcult = 1;
        rt::Facade::getInstance().registerProxy(fields);
        coreOf(*generals->selfGeneral()).vipLevel = vip;
    }
    // Three different attackers and targets with small hits, so nobody dies and the log holds just
    // the course of the steps.
    static std::vector<FightAttackVO> threeActions() {
        return {action("L1", 5, {hit("R1", -10)}), action("L2", 6, {hit("R2", -10)}),
                action("L3", 7, {hit("R3", -10)})};
    }
};

TEST_F(EndsTest, AnEmptyListEndsAtTheFirstTickWithTheQuitRequest) {
    const int id = BasePacket::spIndex;
    play(std::vector<FightAttackVO>{});
    advance(FightPlayback::ROUND_TIME + 2000);
    EXPECT_EQ(take(), (std::vector<std::string>{"0 request"}));
    // Sending has moved the index on. It is put back so that the expected packet gets the same
    // index and the bytes can be compared one for one.
    BasePacket::spIndex = id;
    SendPacket expected;
    EXPECT_EQ(socket->written(), nettest::bytes(*expected.toByteArray(PacketConst::QUIT_FIGHT)))
        << "op 516 with an empty body";
    EXPECT_FALSE(screen->isPlayFight());
}

TEST_F(EndsTest, TheTickAfterTheLastActionEndsOnce) {
    play(threeActions());
    // The end is due at 1150 + 1250 + 1150 = 3550 ms after the first tick. The 5000 ms on top
    // leave room for a second request to show up, if one were sent.
    advance(FightPlayback::ROUND_TIME + 3 * 1150 + 5000);
    // L2 is of vocation 2: its attack lands 100 ms later.
    EXPECT_EQ(only({"tick", "request"}),
              (std::vector<std::string>{"0 tick 05", "1150 tick 06", "2400 tick 07", "3550 request"}));
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(screen->playback().stepTimerRunning());
    EXPECT_EQ(screen->fighters().size(), 6u) << "the screen waits for the server's answer";
}

TEST_F(EndsTest, ASkippedReplayShowsItsEndAndItsPendingHitPhase) {
    // The hit takes all 300 hit points of R1, so the skipped end state must show a death. The
    // skill's own hit is due 1000 ms after the tick.
    FightAttackVO skill = withSkill(action("L1", 5, {hit("R1", -300, FightEffectVO::HP, false)}), 301, 1, 0);
    play(std::vector<FightAttackVO>{skill, action("L2", 6, {hit("R2", -50)})}, true);
    onStage();
    advance(FightPlayback::ROUND_TIME + 500);  // in the skill's wait
    tap(*screen->getEndBtn);
    // The tap changes the screen without the clock moving, so a sample is taken by hand to log the
    // changes at 500 ms.
    compare(sample());
    EXPECT_EQ(only({"death", "tick"}), (std::vector<std::string>{"0 tick 05", "500 tick 06", "500 death R1"}))
        << "the end state at once: the dead die, the counter shows the last step";
    EXPECT_TRUE(screen->replayBtn->visible());
    EXPECT_TRUE(screen->backBtn->visible());
    EXPECT_FALSE(screen->getEndBtn->visible());
    EXPECT_FALSE(screen->quickBtn->visible());
    const Fighter& r2 = *screen->playback().fighter("R2");
    // The skip counts the action that was never shown: R2 goes from 300 to 300 - 50 = 250, so its
    // bar stands at 250 / 300 of its length.
    EXPECT_EQ(r2.hpLine->x(), r2.startX + 250.0 / 300 * r2.totalLength) << "the bars at the end state";
    EXPECT_EQ(fightOf(*r2.data()).currentHP, 300) << "the hit points themselves are not played";

    // Empties the log, so that what follows holds just the events after the skip.
    take();
    advance(3000);
    // The skill's wait was already scheduled and runs out at 1000 ms, and the number follows one
    // slot of 200 ms later. No restart may appear, or a finished replay would go on stepping.
    EXPECT_EQ(only({"H", "number", "restart", "tick"}), (std::vector<std::string>{"1000 H", "1200 number -300"}))
        << "the pending hit phase still shows; the step timer does not start again";
    EXPECT_EQ(requests(), 0u) << "a replay never asks the server";
    tap(*screen->getEndBtn);
    EXPECT_EQ(requests(), 0u);
}

TEST_F(EndsTest, QuickOverEndsALiveFightAtOnceAndOnce) {
    onQuickOverField(3);
    play(threeActions());
    onStage();
    ASSERT_TRUE(screen->quickOverBtn->visible());
    ASSERT_TRUE(screen->quickOverEnabled());
    // Before the first hit at 500 ms, so the fight is cut in the middle of an action.
    advance(FightPlayback::ROUND_TIME + 100);
    tap(*screen->quickOverBtn);
    compare(sample());
    // Long enough for the ticks at 1150 and 2400 ms, had the step timer kept running. The second
    // tap then tries to end a fight that is already over.
    advance(5000);
    tap(*screen->quickOverBtn);
    compare(sample());
    EXPECT_EQ(only({"tick", "request"}), (std::vector<std::string>{"0 tick 05", "100 request"}))
        << "the end goes out at once; the remaining actions are not shown";
    EXPECT_EQ(requests(), 1u);
}

TEST_F(EndsTest, TheDoubleTapOnTheStepCounterEndsOnlyOnTheDevelopmentServer) {
    for (int server : {ServerInfoUtils::SERVER_TEVO, ServerInfoUtils::SERVER_DEVELOP}) {
        SCOPED_TRACE(server);
        ServerInfoUtils::serverType = server;
        // The requests are counted from the bytes written, so those of the round before must not
        // be carried over.
        socket->clearWritten();
        play(threeActions());
        onStage();
        advance(FightPlayback::ROUND_TIME + 1000);  // the counter has dropped into place
        // Two taps 100 ms apart make a double tap, and the 600 ms pause keeps the pairs apart. The
        // second pair checks that the development server still gets one request, not two.
        for (int twice = 0; twice < 2; ++twice) {
            tap(*screen->stepMC);
            advance(100);
            tap(*screen->stepMC);
            advance(600);
        }
        EXPECT_EQ(requests(), server == ServerInfoUtils::SERVER_DEVELOP ? 1u : 0u);
        EXPECT_EQ(screen->isPlayFight(), server != ServerInfoUtils::SERVER_DEVELOP);
        screen->removeAllFighter();
    }
    // The server type is static and outlives this test, so it is set back for the tests that run
    // after it.
    ServerInfoUtils::serverType = ServerInfoUtils::SERVER_DEVELOP;
}

TEST_F(EndsTest, TheIntroCutScenesEndTheirFightsThemselves) {
    struct Case {
        const char* cutScene;
        std::vector<std::string> notes;
    };
    // Each cut-scene ends with its own notes in place of the quit request, and for CG2 their order
    // counts.
    for (const Case& c : {Case{"CG1", {"bom437"}}, Case{"CG2", {"varkothDead", "gwl497"}}}) {
        SCOPED_TRACE(c.cutScene);
        auto cg = cutScene(c.cutScene);
        talks->notes.clear();
        socket->clearWritten();
        play(std::vector<FightAttackVO>{action("L1", 5, {hit("R1", -300, FightEffectVO::HP, false)})});
        EXPECT_EQ(screen->playback().fighter("R1")->scaleX(), std::string(c.cutScene) == "CG2" ? 0.7 : 1)
            << "the second's enemies stand smaller";
        // The single action ticks at 0, so the tick at 1150 ms finds the list used up and ends the
        // fight.
        advance(FightPlayback::ROUND_TIME + 1150);
        EXPECT_EQ(talks->order(), c.notes);
        EXPECT_EQ(requests(), 0u);
        // Left registered, CG1 would still be found in the second round and the fight would have
        // two cut-scenes to answer to.
        rt::Facade::getInstance().removeMediator(c.cutScene);
        screen->removeAllFighter();
    }
}

TEST_F(EndsTest, AfterAFightOnField2TheCommanderStaysPut) {
    onQuickOverField(0, 2);
    auto field = rt::find<FieldMediator>();
    play(std::vector<FightAttackVO>{});
    // An empty list ends at the first tick, so no time beyond the opening wait is needed.
    advance(FightPlayback::ROUND_TIME);
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(field->allowMove);
}
