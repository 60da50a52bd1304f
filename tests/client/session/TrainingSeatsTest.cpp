// The training seats: their requests byte for byte, the seat replies and
// the closed seat after the open ones, and the next seat's price from the
// fighting generals' packet.
#include "SessionFixture.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/Command/DepartmentCommand/HometownCommand/Net/TrainingReplies.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralListShowCmd.h"
#include "GameMvc/Mediator/department/hometown/HometownTrainMediator.h"
#include "GameMvc/Proxy/General/MilitaryRankProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralVO.h"
#include "VO/PlayerVO.h"

using namespace session;

namespace {

using Bytes = std::vector<uint8_t>;

// Counts the tab's redraws.
class CountingTab : public HometownTrainMediator {
public:
    void updataTrainList() override { ++rows; }
    void setFlyOverTip() override { ++tips; }
    int rows = 0;
    int tips = 0;
};

class TrainingSeats : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        auto& f = GameFacade::getInstance();
        f.registerCommand<R_TrainingInitCmd>(PacketConst::TRAINING_INIT_R);
        f.registerCommand<R_TrainingAddPositionCmd>(PacketConst::TRAINING_ADD_POSITION_R);
        f.registerCommand<R_TrainingPositionInfoUpdateCmd>(PacketConst::TRAINING_POSITION_INFO_UPDATE_R);
        f.registerCommand<R_TrainingFlyOverNextTimeInfoCmd>(PacketConst::TRAINING_FLY_OVER_NEXT_TIME_INFO_R);
        f.registerCommand<R_TrainInOutCmd>(PacketConst::TRAINING_IN_OUT_R);
        f.registerCommand<R_TrainLevelUpCmd>(PacketConst::TRAINING_LEVEL_UP_R);
        f.registerCommand<R_GeneralListShowCmd>(PacketConst::GENERA_LLIST_R);
        home = std::make_shared<HometownProxy>();
        f.registerProxy(home);
        tab = std::make_shared<CountingTab>();
        f.registerMediator(tab);
        generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{});
        for (int32_t id : {1002, 1004}) {
            auto g = std::make_shared<GeneralVO>();
            g->id = uint32_t(id);
            generals->addTeamGeneral(g);
        }
        requests();
    }
    // Op 284 with the seats as [quality, general id or 0, price].
    void init(int32_t blockNum, const std::vector<std::array<int32_t, 3>>& seats) {
        PacketBytes body;
        body.i32(blockNum).i32(int32_t(seats.size()));
        for (const auto& s : seats) {
            body.i32(s[0]).boolean(s[1] != 0);
            if (s[1] != 0) body.i32(s[1]);
            body.i32(s[2]);
        }
        receive(PacketConst::TRAINING_INIT, body);
    }
    std::shared_ptr<HometownProxy> home;
    std::shared_ptr<CountingTab> tab;
};

TEST_F(TrainingSeats, RequestsByteForByte) {
    home->addTrainPosition();
    home->levelUpTrain(2);
    home->getExp(3, 2);
    home->trainIn(7, 2);
    home->trainOut(2);
    const std::vector<std::pair<uint32_t, Bytes>> expected = {
        {285, Bytes{}},
        {397, Bytes{2}},
        {398, Bytes{3, 2}},              // seat index, mode
        {396, Bytes{1, 7, 0, 0, 0, 2}},  // in: kind, int general id, byte seat
        {396, Bytes{2, 2, 0, 0, 0}},     // out: kind, int seat
    };
    const auto sent = requests();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].op, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

TEST_F(TrainingSeats, InitBuildsSeatsFromTheTableAndTheRoster) {
    init(3, {{1, 1004, 0}, {2, 0, 500}});
    ASSERT_EQ(home->trainArr.size(), 3u);
    const auto& first = *home->trainArr[0];
    EXPECT_EQ(first.seatIndex, 1);
    EXPECT_EQ(first.times, 100);
    EXPECT_EQ(first.totalTime, TrainVO::TOTAL_TIME);
    ASSERT_TRUE(first.general);
    EXPECT_EQ(first.general->id, 1004u);
    EXPECT_EQ(home->trainArr[1]->itemID, 500);  // the server's raise price, not the table's
    EXPECT_EQ(home->trainArr[1]->times, 120);
    EXPECT_EQ(home->trainArr[2]->quality, 0u);
    EXPECT_FALSE(home->trainArr[2]->isLock);
    EXPECT_EQ(home->trainArr[2]->seatIndex, 3);
    EXPECT_EQ(home->trainNum, 1);
    EXPECT_EQ(home->getGeneralFromTrainById(1004), first.general);
    EXPECT_EQ(tab->rows + tab->tips, 0);  // the first packet draws nothing
}

// The closed seat after the open ones, by seats allowed and VIP level
// (trainBuyCellConfig: level 0 allows 2 seats, next level 2; level 10 allows 6).
TEST_F(TrainingSeats, TheClosedSeatRule) {
    struct Case {
        int32_t vip, blockNum, open;
        bool closed, locked;
        int32_t nextVip;
    } cases[] = {
        {0, 3, 2, true, false, 0},    // fewer open than allowed: a plain closed seat
        {0, 2, 2, true, true, 2},     // at the own level's limit: locked until VIP 2
        {10, 6, 6, false, false, 0},  // at the top level's limit: none
        {0, 6, 6, false, false, 0},   // above the own limit but at the top: none
    };
    for (const auto& c : cases) {
        generals->selfGeneral()->vipLevel = c.vip;
        std::vector<std::array<int32_t, 3>> seats(size_t(c.open), {1, 0, 0});
        init(c.blockNum, seats);
        SCOPED_TRACE(testing::Message() << "vip " << c.vip << " allowed " << c.blockNum);
        ASSERT_EQ(home->trainArr.size(), size_t(c.open + (c.closed ? 1 : 0)));
        if (!c.closed) continue;
        EXPECT_EQ(home->trainArr.back()->isLock, c.locked);
        EXPECT_EQ(home->trainArr.back()->nextVip, c.nextVip);
    }
}

TEST_F(TrainingSeats, RepliesChangeTheSeatsAndRedrawABuiltTab) {
    init(3, {{1, 0, 0}});
    tab->init(std::make_shared<rt::Sprite>());
    tab->rows = tab->tips = 0;  // the binding draws once
    // Opening the closed seat: the next price, the new seat, a new closed seat.
    receive(PacketConst::TRAINING_ADD_POSITION, PacketBytes().i32(800).i32(2).boolean(true).i32(1002).i32(60));
    ASSERT_EQ(home->trainArr.size(), 3u);
    EXPECT_EQ(home->nextTrainLableGold, 800);
    EXPECT_EQ(home->openNum, 2);
    EXPECT_EQ(home->trainArr[1]->times, 120);
    EXPECT_EQ(home->trainArr[1]->itemID, 60);
    EXPECT_EQ(home->trainNum, 1);
    EXPECT_EQ(home->trainArr[2]->quality, 0u);
    // A raise.
    receive(PacketConst::TRAINING_LEVEL_UP, PacketBytes().i8(1).i32(3).i32(90));
    EXPECT_EQ(home->trainArr[0]->quality, 3u);
    EXPECT_EQ(home->trainArr[0]->times, 150);
    EXPECT_EQ(home->trainArr[0]->itemID, 90);
    // In and out.
    receive(PacketConst::TRAINING_IN_OUT, PacketBytes().i8(1).i8(1).i32(1004));
    EXPECT_EQ(home->trainNum, 2);
    receive(PacketConst::TRAINING_IN_OUT, PacketBytes().i8(2).i8(2));
    EXPECT_FALSE(home->trainArr[1]->general);
    EXPECT_EQ(home->trainNum, 1);
    // The quick-training count: below 0 is 0; unpriced is [0, 0].
    receive(PacketConst::TRAINING_FLY_OVER_NEXT_TIME_INFO, PacketBytes().i32(4).boolean(true).i32(50).i32(10));
    EXPECT_EQ(home->remainFOT, 4);
    EXPECT_EQ(home->FOTneed, (std::array<int32_t, 2>{50, 10}));
    receive(PacketConst::TRAINING_FLY_OVER_NEXT_TIME_INFO, PacketBytes().i32(-1).boolean(false));
    EXPECT_EQ(home->remainFOT, 0);
    EXPECT_EQ(home->FOTneed, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(tab->rows, 4);  // the seat replies redraw the rows, the count only the tips
    EXPECT_EQ(tab->tips, 6);
}

TEST_F(TrainingSeats, ASeatUpdateUnlocksTheLockedSeatOrAddsAClosedOne) {
    init(2, {{1, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(home->trainArr.back()->isLock);
    const auto locked = home->trainArr.back();
    receive(PacketConst::TRAINING_POSITION_INFO_UPDATE, PacketBytes().i32(3).i32(700));
    EXPECT_EQ(home->trainArr.size(), 3u);
    EXPECT_EQ(home->trainArr.back(), locked);  // the same row, now open to the open-seat flow
    EXPECT_FALSE(locked->isLock);
    EXPECT_EQ(locked->nextVip, 0);
    EXPECT_EQ(home->nextTrainLableGold, 700);

    generals->selfGeneral()->vipLevel = 10;
    init(6, std::vector<std::array<int32_t, 3>>(6, {1, 0, 0}));
    ASSERT_EQ(home->trainArr.size(), 6u);  // all open, none to buy
    receive(PacketConst::TRAINING_POSITION_INFO_UPDATE, PacketBytes().i32(7).i32(900));
    ASSERT_EQ(home->trainArr.size(), 7u);
    EXPECT_EQ(home->trainArr.back()->quality, 0u);
    EXPECT_FALSE(home->trainArr.back()->isLock);
}

TEST_F(TrainingSeats, ShortOrUnknownBodiesChangeNothing) {
    init(3, {{1, 1004, 0}});
    const auto seats = home->trainArr;
    receive(PacketConst::TRAINING_INIT, PacketBytes().i32(3).i32(2).i32(1));     // cut inside a seat
    receive(PacketConst::TRAINING_LEVEL_UP, PacketBytes().i8(9).i32(3).i32(0));  // no such seat
    receive(PacketConst::TRAINING_IN_OUT, PacketBytes().i8(1).i8(1));            // the id is missing
    EXPECT_EQ(home->trainArr, seats);
    EXPECT_EQ(home->trainArr[0]->quality, 1u);
    ASSERT_TRUE(home->trainArr[0]->general);
    EXPECT_EQ(home->trainArr[0]->general->id, 1004u);
}

TEST_F(TrainingSeats, TheFightingGeneralsPacketCarriesTheNextSeatPrice) {
    receive(PacketConst::SHOW_GENERALLIST_DETAIL, PacketBytes().i32(5).i32(1200).i32(0).i8(0));
    EXPECT_EQ(home->nextTrainLableGold, 1200);
}

// The quick-training tip and cost, by trainings left, prices and tickets.
TEST_F(TrainingSeats, TheQuickTrainingTip) {
    using Cost = HometownTrainMediator::Cost;
    const std::string left2 = "今日剩余突飞次数:2";
    struct Case {
        int32_t remain;
        std::array<int32_t, 2> need;
        int32_t tickets;
        std::string tip;
        std::optional<Cost> cost;
    } cases[] = {
        {0, {50, 10}, 100, "今日剩余突飞次数:0", std::nullopt},      // none left: no cost
        {2, {50, 10}, 50, left2 + "\n本次消耗50礼券", Cost{2, 50}},  // tickets enough
        {2, {50, 10}, 49, left2 + "\n本次消耗10金条", Cost{3, 10}},  // one ticket short: gold
        {2, {50, 0}, 49, left2, std::nullopt},                       // short and no gold price
        {2, {0, 0}, 0, left2 + "\n本次突飞免费", Cost{3, 0}},        // unpriced: free
        {2, {0, 30}, 0, left2 + "\n本次消耗30金条", Cost{3, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remain << " left, " << c.need[0] << "/" << c.need[1] << ", " << c.tickets
                                        << " tickets");
        const auto tip = HometownTrainMediator::flyOverTip(c.remain, c.need, c.tickets);
        EXPECT_EQ(tip.tip, c.tip);
        EXPECT_EQ(tip.enable, c.remain > 0);
        EXPECT_EQ(tip.cost, c.cost);
    }
    // A greyed quick button below the top VIP level names what the next level
    // adds (one training a day more per level in the sample settings).
    const auto none = HometownTrainMediator::flyOverTip(0, {0, 0}, 0);
    EXPECT_EQ(HometownTrainMediator::rowTip(none, 4), none.tip + "\nVIP5每日多1次突飞");
    EXPECT_EQ(HometownTrainMediator::rowTip(none, 10), none.tip);
    const auto some = HometownTrainMediator::flyOverTip(1, {0, 0}, 0);
    EXPECT_EQ(HometownTrainMediator::rowTip(some, 4), some.tip);
    // The tab keeps the tip from the hometown's state.
    home->remainFOT = 3;
    home->FOTneed = {0, 20};
    tab->HometownTrainMediator::setFlyOverTip();
    EXPECT_EQ(tab->lastFlyOverTip().cost, (Cost{3, 20}));
}

// The option box: hidden below VIP 1, shown grey with a tip below VIP 3.
TEST_F(TrainingSeats, TheOptionBoxByVipLevel) {
    using Box = HometownTrainMediator::BoxState;
    const std::pair<int32_t, Box> cases[] = {
        {0, Box::Hidden}, {1, Box::Disabled}, {2, Box::Disabled}, {3, Box::Enabled}};
    for (const auto& [vip, state] : cases) {
        EXPECT_EQ(HometownTrainMediator::flyOverBoxState(vip), state) << vip;
        EXPECT_EQ(HometownTrainMediator::flyOverBoxTip(vip), state == Box::Disabled ? "VIP3可使用" : "") << vip;
    }
}

// The row taps: what asks for gold, what confirms and what goes out at once.
TEST_F(TrainingSeats, RowTapsAskConfirmAndSend) {
    auto notes = std::make_shared<testsupport::NoteRecorder>(
        std::vector<std::string>{EventConst::SHOW_RECHARGE_ALERT, EventConst::SHOW_ALERT});
    GameFacade::getInstance().registerMediator(notes);
    home->nextTrainLableGold = 300;
    // Runs the recharge action (the player holds the gold), then confirms.
    auto confirm = [&](int32_t gold, const std::string& text) {
        const auto asked = notes->named(EventConst::SHOW_RECHARGE_ALERT);
        ASSERT_EQ(asked.size(), 1u);
        const auto* recharge = asked[0]->body(EventConst::SHOW_RECHARGE_ALERT);
        EXPECT_EQ(recharge->needed, gold);
        recharge->action();
        const auto alerts = notes->named(EventConst::SHOW_ALERT);
        ASSERT_EQ(alerts.size(), 1u);
        const auto* alert = alerts[0]->body(EventConst::SHOW_ALERT);
        EXPECT_EQ(alert->desc, text);
        EXPECT_TRUE(alert->isMask);
        EXPECT_TRUE(alert->hasNoBtn);
        alert->yesFun();
        notes->notes.clear();
    };

    TrainVO locked;
    locked.isLock = true;
    locked.nextVip = 2;
    tab->openSeatTap(locked);
    EXPECT_TRUE(notes->notes.empty());
    TrainVO closed;
    closed.seatIndex = 3;
    tab->openSeatTap(closed);
    confirm(300, "花费300金条开启一个训练位?");

    TrainVO seat;  // quality 1, raise priced, quality 2 in the table (rate 120)
    seat.quality = 1;
    seat.seatIndex = 2;
    seat.itemID = 40;
    tab->levelUpTap(seat);
    confirm(40, "将绿色训练位提升到下一品质需要40金条,经验加成120%,确定吗?");
    seat.itemID = 0;  // free: at once
    tab->levelUpTap(seat);
    seat.quality = 5;  // no quality 6 in the table: at once
    seat.itemID = 40;
    tab->levelUpTap(seat);
    EXPECT_TRUE(notes->notes.empty());

    tab->quickTap(seat);
    tab->flyOverTicked = true;
    tab->quickTap(seat);
    const std::vector<std::pair<uint32_t, Bytes>> expected = {
        {285, Bytes{}}, {397, Bytes{2}}, {397, Bytes{2}}, {397, Bytes{2}}, {398, Bytes{2, 1}}, {398, Bytes{2, 2}},
    };
    const auto sent = requests();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].op, expected[i].first) << i;
        EXPECT_EQ(sent[i].body, expected[i].second) << i;
    }
}

}  // namespace

TEST_F(TrainingSeats, ASeatReplyOfAnyKindButOneEmptiesTheSeatAndReadsNoId) {
    struct Case {
        int8_t kind;
        int8_t seat;
        bool withId;
        std::optional<uint32_t> general;  // on seat 1 afterwards
    } cases[] = {
        {1, 1, true, 1002u},         {2, 1, false, std::nullopt}, {0, 1, false, std::nullopt},
        {5, 1, false, std::nullopt}, {1, 9, true, 1004u},  // no seat 9: the seats stay
    };
    for (const auto& c : cases) {
        init(3, {{1, 1004, 0}, {1, 0, 0}});
        tab->init(std::make_shared<rt::Sprite>());
        tab->rows = tab->tips = 0;
        trace.clear();
        PacketBytes body;
        body.i8(c.kind).i8(c.seat);
        if (c.withId) body.i32(1002);
        receive(PacketConst::TRAINING_IN_OUT, body);
        const auto& on = home->trainArr[0]->general;
        EXPECT_EQ(on ? std::optional<uint32_t>(on->id) : std::nullopt, c.general) << int(c.kind);
        EXPECT_EQ(trace.count("ends early"), 0u) << int(c.kind) << trace.text();
        EXPECT_EQ(tab->rows, 1) << int(c.kind) << ": the redraws run in every case";
        EXPECT_EQ(tab->tips, 1) << int(c.kind);
    }
}

TEST_F(TrainingSeats, NegativeQuickTrainingsCountAsNone) {
    receive(PacketConst::TRAINING_FLY_OVER_NEXT_TIME_INFO, PacketBytes().i32(-3).boolean(true).i32(5).i32(7));
    EXPECT_EQ(home->remainFOT, 0);
    EXPECT_EQ(home->FOTneed, (std::array<int32_t, 2>{5, 7}));
}

TEST_F(TrainingSeats, RecruitableGeneralsComeFromTheMilitaryRanks) {
    EXPECT_FALSE(home->getGeneralById(1101)) << "no ranks yet";
    auto ranks = std::make_shared<MilitaryRankProxy>();
    GameFacade::getInstance().registerProxy(ranks);
    ranks->initMilitaryRanks(1);
    auto recruit = std::make_shared<GeneralVO>();
    recruit->id = 1101;
    recruit->militaryId = 1;
    ASSERT_TRUE(ranks->addMilitaryGeneral(recruit));
    EXPECT_EQ(home->getGeneralById(1101), recruit);
    EXPECT_FALSE(home->getGeneralById(1102));
    EXPECT_EQ(home->getTrainBySeatIndex(1), nullptr) << "no seats before op 284";
    init(3, {{1, 1004, 0}});
    EXPECT_EQ(home->getTrainBySeatIndex(1), home->trainArr[0]);
    EXPECT_EQ(home->getTrainBySeatIndex(2), home->trainArr[1]);
    EXPECT_EQ(home->getTrainBySeatIndex(3), nullptr);
    EXPECT_EQ(home->getGeneralFromTrainById(1004), generals->getTeamGeneralById(1004));
    EXPECT_EQ(home->getGeneralFromTrainById(1002), nullptr);
}
