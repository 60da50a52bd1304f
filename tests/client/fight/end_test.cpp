// The end of a live fight: the end and reward replies in either order on
// the field's gates, the held bag-full list, defeats on the field and in
// rooms with the auto-fight's counters, the revive here and its request.
#include "EndFixture.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"

using namespace fighttest;

using FightEndTest = EndFixture;

// Plays each case twice, with the reward before and after the end reply, because the server's two
// replies may come in either order. The board, the awards and the field calls must not depend on
// that order; the bag-full list does when the board is held.
TEST_F(FightEndTest, EndAndRewardInEitherOrderOnTheFieldsGates) {
    struct Case {
        const char* what;
        uint32_t gate;
        int32_t runsLeft;
        bool firstFight;
        bool board;
        bool held;  // the list waits for a later board
    };
    // A board needs a gate above 4, no auto-fight runs left and, on a listed gate such as 1001, a
    // fight that is not the first. With runs left the board is put off, which is the one held
    // case.
    const Case cases[] = {
        {"a gate above 4", 10, 0, false, true, false},
        {"auto-fight runs left", 10, 2, false, false, true},
        {"gate 4", 4, 0, false, false, false},
        {"the first fight of a listed gate", 1001, 0, true, false, false},
        {"a listed gate fought again", 1001, 0, false, true, false},
    };
    for (const Case& c : cases) {
        for (bool rewardFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (rewardFirst ? ", reward first" : ", end first"));
            auto field = onField(c.gate);
            autoFight->autoFightNum = c.runsLeft;
            fields->isFirstFight = c.firstFight;
            // The held case leaves this flag true, so it is cleared before each round. Otherwise
            // the next round would begin with a reward already pending.
            proxy->isPass = false;
            log->notes.clear();
            if (rewardFirst) reward({30, 0, 5, 0}, {{110000001, 2}});
            quit(1);
            if (!rewardFirst) reward({30, 0, 5, 0}, {{110000001, 2}});
            // Read before the clock moves, to separate the lists sent with the replies from the
            // one a board sends after its delay.
            const int bagAtOnce = log->count("ITEM_FULL_R");
            advance(ShowFightEndBoardOnFieldCmd::BAG_FULL_DELAY_MS);

            EXPECT_EQ(log->count("SHOW_FIGHTENDONFIELD"), c.board ? 1 : 0);
            EXPECT_NE(std::find(field->calls.begin(), field->calls.end(), "remove 42"), field->calls.end())
                << "the beaten group goes";
            // Gate 10 and gate 1001 expect "rightBack 1", gate 4 expects "rightBack 0". The call
            // depends on the gate alone, not on whether a board shows.
            EXPECT_NE(std::find(field->calls.begin(), field->calls.end(), c.gate > 4 ? "rightBack 1" : "rightBack 0"),
                      field->calls.end());
            EXPECT_EQ(pass->award1, 30);
            ASSERT_EQ(pass->awards.size(), 1u);
            EXPECT_EQ(pass->awards[0]->currentStack, 2);
            // The held bag-full list: from the end reply unless a reward is
            // pending, 1000 ms after a board, and from the reward itself
            // where no board can follow.
            const int fromEnd = rewardFirst && c.held ? 0 : 1;
            const int fromReward = c.board || c.held ? 0 : 1;
            // With a board: 1 from the end reply, then 2 after the delay. Gate 4: 1 + 1 = 2 at
            // once and no more. Held: 0 if the reward came first, 1 if the end did.
            EXPECT_EQ(bagAtOnce, fromEnd + fromReward);
            EXPECT_EQ(log->count("ITEM_FULL_R"), bagAtOnce + (c.board ? 1 : 0));
            EXPECT_EQ(proxy->isPass, c.held) << "only a reward whose board waits stays pending";
            EXPECT_EQ(log->count("SHOW_MAINUI"), 1);
            // The next round registers a new field under the same name, so this one has to go
            // first.
            rt::Facade::getInstance().removeMediator(FieldMediator::NAME);
        }
    }
}

TEST_F(FightEndTest, TheRewardReplyReadsWholeOrNothing) {
    onField(10);
    // A marker: the short packet begins with award 1, so 7 still standing shows that nothing is
    // stored until the whole reply has been read.
    pass->award1 = 7;
    // Four awards and a count of 2 with one item only: short.
    reply(PacketConst::FIGHT_REWARD_R, PacketConst::FIGHT_REWARD,
          {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 0xE9, 3, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(pass->award1, 7);
    EXPECT_FALSE(proxy->isPass);
    EXPECT_EQ(log->count("SHOW_FIGHTENDONFIELD"), 0);
    // An id no table holds is skipped, the others read.
    reward({1, 2, 3, 4}, {{9999, 5}, {110000002, 1}, {120000001, 3}});
    // The count of the unknown item must still be read past, or the later items would shift. 9999
    // drops out, and the third item sent, with its stack of 3, lands at index 1.
    ASSERT_EQ(pass->awards.size(), 2u);
    EXPECT_EQ(pass->awards[1]->currentStack, 3);
    EXPECT_EQ(pass->award4, 4);
}

TEST_F(FightEndTest, DefeatsAndDrawsOnTheField) {
    auto field = onField(10, 2);
    // As signed bytes these are -1 and -128, the two ends of the negative range. A defeat is any
    // result below zero, not one particular number.
    for (uint8_t type : {0xFF, 0x80}) {
        field->calls.clear();
        log->notes.clear();
        quit(int8_t(type));
        EXPECT_LT(proxy->endType, 0);
        EXPECT_EQ(field->fightResult(), proxy->endType);
        EXPECT_EQ(log->count("AUTO_FIGHT_MOVE_STOP"), 1);
        EXPECT_EQ(field->calls, std::vector<std::string>{"rebirth"});
        EXPECT_EQ(log->count("ALLOW_KEY_MOVE_ROLE"), 1) << "the revived commander walks by arrow key again";
        EXPECT_EQ(log->count("ITEM_FULL_R"), 0);
    }
    field->calls.clear();
    log->notes.clear();
    quit(0);
    EXPECT_TRUE(field->calls.empty()) << "a draw leaves the group";
    EXPECT_EQ(log->count("ALLOW_KEY_MOVE_ROLE"), 1);
    // No area open: the clip and the HUD, nothing more.
    auto gates = std::make_shared<MapGateProxy>();
    gates->maxArea = -1;
    rt::Facade::getInstance().registerProxy(gates);
    field->calls.clear();
    // The same defeat that called "rebirth" above now calls nothing, because maxArea is -1.
    quit(-1);
    EXPECT_TRUE(field->calls.empty());
}

TEST_F(FightEndTest, RoomDefeatsCountAndTheFortressLeavesAfterThreeDraws) {
    auto room = inRoom(RoomVO::PVE_CROSS);
    log->notes.clear();
    quit(-1);
    EXPECT_EQ(room->state, FightEndScene::DEAD);
    EXPECT_EQ(log->count("GRAY"), 1);
    EXPECT_EQ(log->count("SHOW_UI"), 1) << "the defeat board";
    EXPECT_EQ(counters->dieCount, 1);
    EXPECT_EQ(counters->failCount, 1);
    // Both rooms use the same mediator name, so the dead one is removed before the next is
    // registered.
    rt::Facade::getInstance().removeMediator(FbSceneMediator::NAME);

    // A free revive left on the HUD's counter: back at the start point.
    auto counter = std::make_shared<RebirthCountMediator>();
    // One revive left turns the same defeat into a "rebirth" call, without the grey screen of the
    // first room.
    counter->rebirthCount = 1;
    rt::Facade::getInstance().registerMediator(counter);
    auto revived = inRoom(RoomVO::PVE_CROSS);
    log->notes.clear();
    quit(-1);
    EXPECT_EQ(revived->calls, std::vector<std::string>{"rebirth"});
    EXPECT_EQ(log->count("GRAY"), 0);
    rt::Facade::getInstance().removeMediator(FbSceneMediator::NAME);
    rt::Facade::getInstance().removeMediator(RebirthCountMediator::NAME);

    auto fortress = inRoom(RoomVO::ARMT_MAZE);
    autoFight->isRun = true;
    // The draws run 1, 2, then the win sets them to 0, then 1, 2. Five results have passed without
    // an exit, and the next draw is the third in a row, which sends it.
    quit(0);
    quit(0);
    quit(1);  // a win resets the draws
    quit(0);
    quit(0);
    EXPECT_EQ(log->count("DB_EXIT_S"), 0);
    quit(0);
    EXPECT_EQ(log->count("DB_EXIT_S"), 1);
    // The count stood at 1 after the first defeat, so 0 here means that it has been set back
    // since, not that nothing was counted.
    EXPECT_EQ(counters->failCount, 0);
    EXPECT_EQ(fortress->calls, std::vector<std::string>{}) << "no revive on draws";
}

TEST_F(FightEndTest, ReviveHereRequestAndReply) {
    // Taken before the send, because the packet index is part of the bytes and moves on with each
    // request. The expected packet has to be built with the same one.
    const int index = BasePacket::spIndex;
    rt::Facade::getInstance().send(PacketConst::REBIRTH_HERE_S, true);
    EXPECT_EQ(socket->written(), requestBytes(
                                     PacketConst::REBIRTH_HERE, [](SendPacket& p) { p.writeBoolean(true); }, index))
        << "op 529 with one boolean byte";

    auto field = onField(10, 1);
    reply(PacketConst::REBIRTH_HERE_R, PacketConst::REBIRTH_HERE, {1});
    EXPECT_TRUE(field->calls.empty()) << "the commander is not dead: ignored";
    EXPECT_EQ(log->count("ALLOW_KEY_MOVE_ROLE"), 0);
    // The reply counts only for a dead commander. The state is set by hand so that the same two
    // bytes, 0 and 1, can be tried on it.
    field->state = FightEndScene::DEAD;
    reply(PacketConst::REBIRTH_HERE_R, PacketConst::REBIRTH_HERE, {0});
    EXPECT_EQ(field->state, FightEndScene::DEAD) << "false changes nothing";
    reply(PacketConst::REBIRTH_HERE_R, PacketConst::REBIRTH_HERE, {1});
    EXPECT_EQ(field->state, 0);
    EXPECT_EQ(field->calls, std::vector<std::string>{"rightBack 2"});
    // The log is not cleared between the three replies, so 1 means that just the last one gave the
    // keys back.
    EXPECT_EQ(log->count("ALLOW_KEY_MOVE_ROLE"), 1);
}
