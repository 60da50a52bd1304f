// Life island's state and protocol against a connected client: the entry
// decision and the requests byte by byte, and the island packets from byte
// fixtures.
#include <gtest/gtest.h>

#include "GameMvc/Mediator/mopup/MopupBoardMediator.h"
#include "LifeIslandFixture.h"
#include "VO/PlayerVO.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace hud {
namespace {

class LifeIsland : public LifeIslandTest {
protected:
    // Confirms the last question asked.
    void yes() {
        // Runs the callback of the latest question directly, without a tap on its button. A failed
        // ASSERT leaves this helper alone; the calling test goes on, and its next look at
        // requests() shows the missing entry.
        auto ask = screens->last(EventConst::SHOW_ALERT);
        ASSERT_TRUE(ask && ask->yesFun);
        ask->yesFun();
    }
};

// Sends the same entry note under different counts and checks whether the packet leaves at once or
// waits for a yes. A price is asked when the entry flag is set, no free entry is left, and a VIP
// entry with a price remains.
TEST_F(LifeIsland, TheEntryGoesOutAtOnceOrAfterThePriceAndTheQuestion) {
    const Sent island3{ENTER, {0x03, 0x00, 0x00, 0x00}};
    struct Row {
        const char* what;
        bool deduct;
        int32_t free, vip, vipLevel;
        int32_t price;  // 0: no question
    };
    // For the price of 20: VIP 4 has four entries and two are left, so element 4 - 2 = 2 of its
    // list counts. Level 15 lies beyond the list and takes the last row's price, 40.
    for (const Row& row : std::vector<Row>{
             {"no entry used, whatever the counts", false, 0, 0, 4, 0},
             {"a free entry", true, 2, 2, 4, 0},
             {"a VIP entry: element total - left of the level's list", true, 0, 2, 4, 20},
             {"a level past the list uses its last row", true, 0, 2, 15, 40},
             {"a VIP entry of a level whose list is empty", true, 0, 1, 0, 0},
             {"nothing left: the server answers", true, 0, 0, 4, 0},
         }) {
        SCOPED_TRACE(row.what);
        // The fields are set directly, not by packets, so a row depends on nothing but these four
        // values.
        islands->deductNeed = row.deduct;
        islands->remainTimes = row.free;
        islands->vipTimes = row.vip;
        self->vipLevel = row.vipLevel;
        // Both recorders are emptied, or last() and count() would still find the question of an
        // earlier row.
        screens->clear();
        notes->clear();
        send(PacketConst::DEADLY_ISLAND_ENTER_S, 3);
        // No price means exactly one request at once and no gold note. That includes VIP 0 with an
        // entry left, whose list is empty.
        if (row.price == 0) {
            EXPECT_EQ(requests(), std::vector<Sent>{island3});
            EXPECT_EQ(notes->count(EventConst::SHOW_RECHARGE_ALERT), 0u);
            continue;
        }
        EXPECT_EQ(requests(), std::vector<Sent>{}) << "nothing before the yes";
        // The gold note comes even when the player has enough. With 100 gold it lets the question
        // through, and its message is the text the recharge offer shows further down.
        auto gold = notes->last(EventConst::SHOW_RECHARGE_ALERT);
        ASSERT_TRUE(gold);
        EXPECT_EQ(gold->needed, row.price);
        EXPECT_EQ(gold->message, StringTool::replace(ClientText::get(21001), "{x}", std::to_string(row.price)));
        auto ask = screens->last(EventConst::SHOW_ALERT);
        ASSERT_TRUE(ask) << "the gold covers the price";
        EXPECT_EQ(ask->desc, StringTool::replace(ClientText::get(4807), "{x}", std::to_string(row.price)));
        EXPECT_EQ(ask->targetBtn, AlertOptions::TodayKey(14));
        EXPECT_TRUE(ask->hasNoBtn);
        yes();
        EXPECT_EQ(requests(), std::vector<Sent>{island3});
    }

    // Too little gold: the recharge offer instead of the question; nothing sent.
    self->gold = 5;
    islands->vipTimes = 2;
    self->vipLevel = 4;
    screens->clear();
    send(PacketConst::DEADLY_ISLAND_ENTER_S, 3);
    auto offer = screens->last(EventConst::SHOW_ALERT);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->desc, StringTool::replace(ClientText::get(21001), "{x}", "20"));
    EXPECT_EQ(requests(), std::vector<Sent>{});

    // The fight request has an empty body and goes out although the gold is still too low for an
    // entry.
    send(PacketConst::DEADLY_ISLAND_BATTLE_START_S);
    EXPECT_EQ(requests(), (std::vector<Sent>{{BATTLE_START, {}}}));
}

// The sweep runs just around the send, so the refusal must be decided when the note arrives. The
// player gets text 6021 and no request leaves.
TEST_F(LifeIsland, ARunningSweepRefusesTheEntry) {
    rt::find<MopupBoardMediator>()->setRun(true);
    send(PacketConst::DEADLY_ISLAND_ENTER_S, 3);
    rt::find<MopupBoardMediator>()->setRun(false);
    EXPECT_EQ(screens->bodies(EventConst::SYSTEM_MESSAGE_ADD), std::vector<std::string>{ClientText::get(6021)});
    EXPECT_EQ(requests(), std::vector<Sent>{});
}

// Current island 5; occupants on 13 (a known template, a name with
// markup), on 14 (a template the general table lacks) and on an island the
// table lacks; 15 keeps the occupant it had.
TEST_F(LifeIsland, TheInitialStateSetsTheStatesAndTheOccupants) {
    auto earlier = std::make_shared<GeneralVO>();
    earlier->name = "旧主";
    islands->getIslandById(15)->player = earlier;
    // The unknown island 99 stands between two known ones on purpose: its name and template must
    // still be read, or the record for 14 would start at the wrong byte.
    reply(INIT, initBody(5, 2, 1, {{13, "<b>x", PATTON}, {99, "nobody", PATTON}, {14, "无名", NO_TEMPLATE}}));
    // Islands 1 to 4 lie before the current one and get 2, island 5 gets 1, and the rest get 0.
    EXPECT_EQ(states(), (std::vector<int32_t>{2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(islands->currentIsland);
    EXPECT_EQ(islands->currentIsland->id, 5);
    EXPECT_EQ(islands->remainTimes, 2);
    EXPECT_EQ(islands->vipTimes, 1);
    const auto& held = islands->getIslandById(13)->player;
    ASSERT_TRUE(held);
    EXPECT_EQ(held->name, "<b>x");
    EXPECT_EQ(held->xmlId, PATTON);
    EXPECT_GT(skinIdOf(*held), 0);
    const auto& unknown = islands->getIslandById(14)->player;
    ASSERT_TRUE(unknown) << "the name is kept";
    EXPECT_EQ(unknown->name, "无名");
    // A template the table lacks gives skin 0, while the known one above gives a positive skin.
    EXPECT_EQ(skinIdOf(*unknown), 0) << "no figure";
    // Compares the pointer: an occupant the packet doesn't mention is neither replaced nor
    // cleared.
    EXPECT_EQ(islands->getIslandById(15)->player, earlier);
    EXPECT_EQ(islands->islands.size(), 15u) << "the islands are kept, not rebuilt";
    // One note for the whole packet, not one for each occupant.
    EXPECT_EQ(notes->count(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE), 1u);

    // A body cut inside the occupants changes nothing.
    nettest::Bytes cut = initBody(7, 0, 0, {{15, "他人", PATTON}});
    // Takes two bytes off the last template id. The current island 7 still stands whole at the
    // front, so the checks below hold only if the body is read to its end before anything is
    // stored.
    cut.resize(cut.size() - 2);
    reply(INIT, cut);
    EXPECT_EQ(islands->currentIsland->id, 5);
    EXPECT_EQ(islands->remainTimes, 2);
    EXPECT_EQ(islands->getIslandById(15)->player, earlier);
    EXPECT_EQ(notes->count(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE), 1u);
}

TEST_F(LifeIsland, TheCountsTheCurrentIslandAndTheEntryFlagFollowTheirPackets) {
    reply(TIME_UPDATE, Fields().intv(1).intv(3));
    EXPECT_EQ(islands->remainTimes, 1);
    EXPECT_EQ(islands->vipTimes, 3);
    EXPECT_EQ(notes->count(EventConst::UPDATA_LIFE_ISLAND_BTN_STATE), 1u);

    // The forts follow the chain in the same order: with 13 current, all twelve islands count as
    // passed, and 14 and 15 are locked.
    reply(ID_UPDATE, Fields().intv(13));
    EXPECT_EQ(islands->currentIsland, islands->getIslandById(13));
    EXPECT_EQ(states(), (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0}));
    reply(ID_UPDATE, Fields().intv(40));
    EXPECT_FALSE(islands->currentIsland) << "an id no island has";
    // The states come from comparing ids, not from finding the current island. All fifteen ids are
    // below 40, so all read as passed.
    EXPECT_EQ(states(), std::vector<int32_t>(15, 2)) << "still ordered by it";

    reply(DEDUCT_NEED, Fields().byte(1));
    EXPECT_TRUE(islands->deductNeed);
    // The flag is already set, so an empty body taken for a 0 would show up here as a cleared
    // flag.
    reply(DEDUCT_NEED, Fields());
    EXPECT_TRUE(islands->deductNeed) << "a short body changes nothing";
}

// Fort 14 is filled and then emptied, which shows that a body with a first byte of 0 clears the
// occupant. The last two bodies must leave the known islands as they are.
TEST_F(LifeIsland, AChangeOfHandsSetsOrClearsTheOccupant) {
    reply(CHANGE_HANDS, changeHands(14, "Me", ZHUKOV));
    ASSERT_TRUE(islands->getIslandById(14)->player);
    EXPECT_EQ(islands->getIslandById(14)->player->xmlId, ZHUKOV);
    reply(CHANGE_HANDS, changeHands(14));
    EXPECT_FALSE(islands->getIslandById(14)->player);
    reply(CHANGE_HANDS, changeHands(77, "他人", ZHUKOV));  // no such island: read and dropped
    // The first byte promises a name and a template, but the body ends after the name. Fort 13 had
    // no occupant before and must not get one with half its data.
    reply(CHANGE_HANDS, Fields().byte(1).intv(13).str("他人"));
    EXPECT_FALSE(islands->getIslandById(13)->player) << "a body without its template changes nothing";
}

}  // namespace
}  // namespace hud
