// The battlefield: the stage chain and the room rows of BattleProxy, the
// board's counter, exemption button and list buttons, its requests and
// pushes as bytes, the help call and the result, the keep-entering question
// and the invitation gate, and the anti-bot heartbeat with its cover on the
// manual clock.
#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/Command/Args/Net/R_ArgsInitCmd.h"
#include "GameMvc/Command/Battle/Net/BattlefieldCmds.h"
#include "GameMvc/Command/Battle/Net/S_BuyBattleFieldExemptCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/KeepEnterCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/R_BattleFieldHelpCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/R_ConfirmBoardCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/S_ConfirmConfirmCmd.h"
#include "GameMvc/Command/FbSceneCommand/net/result/R_BattleFieldEndBoardCmd.h"
#include "GameMvc/Command/R_PreventPlugLockCmd.h"
#include "GameMvc/Mediator/Battlefield/BattlefieldmMediator.h"
#include "GameMvc/Mediator/Popup/ConfirmBoardMediator.h"
#include "GameMvc/Mediator/fight/ModeResultBoards.h"
#include "GameMvc/Proxy/BattleProxy.h"
#include "RoomFixture.h"
#include "VO/ArgsInitVo.h"
#include "VO/GeneralCore.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/PreventPlugTool.h"
#include "view/Battlefield/BattlefieldItemInfoCell.h"
#include "view/Battlefield/BattlefieldRoomInfoCell.h"
#include "view/ToolTip/TipText.h"
#include "view/ToolTip/ToolTip.h"

namespace scenestest {
namespace {

// The own player's key. SetUp stores it as the own general's index2, and the help-call test sends
// it back in a packet so that the client takes the call for its own.
constexpr const char* ME = "r1001";

// One room as it goes over the wire; field order and widths are the contract. The same bytes serve
// as an entry of the list reply and as the whole body of the add push (op 28690). State 1 makes a
// room joinable, state 2 does not.
PacketBytes roomRecord(int32_t id, int8_t players, int8_t state) {
    PacketBytes b;
    b.i32(id).text("战场" + std::to_string(id)).i16(20).i8(players).i8(state);
    return b;
}

// The room count is taken from the vector, so it agrees with the records that follow; a body whose
// count does not match has to be built by hand. The leading size byte becomes the player limit of
// the rooms.
PacketBytes listReply(int8_t size, int32_t stage, const std::vector<PacketBytes>& rooms) {
    PacketBytes b;
    b.i8(size).i32(stage).i32(int32_t(rooms.size()));
    for (const auto& r : rooms) b.append(r);
    return b;
}

// The session parameters with the heartbeat's op, period and room types.
PacketBytes args(int16_t op, int8_t period, const std::vector<int8_t>& types) {
    PacketBytes b;
    // These leading fields are not varied here, but the body is read in sequence, so their widths
    // and order must hold for the op, the period and the counted list of types to be found.
    b.i16(1000).i16(0).i32(110000001).i32(0).i32(10).i32(10).i32(0).i32(1800).boolean(true);
    b.i16(op).i8(period).i8(int8_t(types.size()));
    for (int8_t t : types) b.i8(t);
    return b;
}

// Runs the real proxy, mediators and commands against raw packets: a test feeds a body in with
// reply(), then reads the outcome from the proxy, the board, the recorder or the requests sent.
// The static state it touches, GameConst::root and PreventPlugTool, is put back in TearDown.
class Battlefield : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // The library has to be registered before showBoard() asks it for the board's skin.
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/battlefieldSwf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("battlefieldSwf", lib);
        coreOf(*generals->selfGeneral()).index2 = ME;
        ToolTip::init(*stage);
        auto& f = rt::Facade::getInstance();
        // The assignment inside the call keeps a pointer in the fixture as well, so the tests can
        // look at the same object the commands work on.
        f.registerProxy(battle = std::make_shared<BattleProxy>());
        f.registerMediator(board = std::make_shared<BattlefieldmMediator>());
        f.registerMediator(endBoard = std::make_shared<PvpFbEndBoardMediator>());
        bind<S_BattlefieldListGetAllCmd>(PacketConst::BATTLEFIELD_LIST_GET_ALL_S);
        bind<R_BattlefieldListGetAllCmd>(PacketConst::BATTLEFIELD_LIST_GET_ALL_R);
        bind<S_BattlefieldListCloseCmd>(PacketConst::BATTLEFIELD_LIST_CLOSE_S);
        bind<R_BattlefieldBoardAddCmd>(PacketConst::BATTLEFIELD_BOARD_ADD_R);
        bind<R_BattlefieldBoardRemoveCmd>(PacketConst::BATTLEFIELD_BOARD_REMOVE_R);
        bind<R_BattlefieldBoradRefreshCmd>(PacketConst::BATTLEFIELD_BORAD_REFRESH_R);
        bind<S_BattlefieldTeamCreateCmd>(PacketConst::BATTLEFIELD_TEAM_CREATE_S);
        bind<S_BattlefieldFastJoinCmd>(PacketConst::BATTLEFIELD_FAST_JOIN_S);
        bind<S_BattlefieldJoinCmd>(PacketConst::BATTLEFIELD_JOIN_S);
        bind<S_BuyBattleFieldExemptCmd>(PacketConst::BUY_BATTLE_FIELD_EXEMPT_S);
        bind<S_BattleFieldHelpCmd>(PacketConst::BATTLE_FIELD_HELP_S);
        bind<R_BattleFieldHelpCmd>(PacketConst::BATTLE_FIELD_HELP_R);
        bind<R_BattleFieldEndBoardCmd>(PacketConst::BATTLE_FIELD_END_BOARD_R);
        bind<R_KeepEnterInOrNotCmd>(PacketConst::KEEP_ENTER_IN_OR_NOT_R);
        bind<S_KeepEnterInOrNotCmd>(PacketConst::KEEP_ENTER_IN_OR_NOT_S);
        bind<S_TeamInviteConfirmCnd>(PacketConst::TEAM_INVITE_CONFIRM_S);
        bind<R_ArgsInitCmd>(PacketConst::ARGS_INIT_R);
        bind<R_PreventPlugLockCmd>(PacketConst::PREVENT_PLUG_LOCK_R);
        root = rt::make<rt::Sprite>();
        stage->addChild(root);
        // Only a raw pointer is handed over; the fixture's own root member keeps the sprite alive,
        // and TearDown clears the pointer before that member goes.
        GameConst::root = root.get();
    }
    void TearDown() override {
        // The heartbeat and its cover are static, so without this reset a running cycle or a cover
        // could carry over into the next test.
        PreventPlugTool::reset();
        GameConst::root = nullptr;
        RoomTest::TearDown();
    }
    void showBoard() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the steps after
        // the call would still run.
        board->initUI(rt::createSkin("battlefieldSwf", "battlefieldSkin"));
        ASSERT_TRUE(board->hasComponent());
        stage->addChild(board->viewComponent());
    }
    // Dispatches the click on the object itself, so no pointer position is needed and the object
    // need not lie under one.
    static void tap(const std::shared_ptr<rt::DisplayObject>& d) {
        ASSERT_TRUE(d);
        rt::MouseEvent click(rt::MouseEvent::CLICK);
        d->dispatchEvent(click);
    }
    // Packs each chain entry into one number, id times 10 plus status: stage 2 with status 3 reads
    // 23. This holds as long as a status has one digit.
    std::vector<int32_t> statuses() const {
        std::vector<int32_t> out;
        for (const auto& s : battle->battleItemInfos) out.push_back(s->id * 10 + s->status);
        return out;
    }
    // Reading drains: requests() hands out the frames sent since its last call, so a second ops()
    // in a row shows only what is new. Keep the result if it is needed twice.
    std::vector<uint32_t> ops() {
        std::vector<uint32_t> out;
        for (const auto& f : requests()) out.push_back(f.op);
        return out;
    }
    // The newest list announcement, or an empty vector if there was none, so that a comparison
    // fails instead of reading past the end. Its first number tells the lists apart: 1 for the
    // chain, 0 for the room rows.
    std::vector<int32_t> lastPoint() const {
        auto bodies = recorder->bodies(EventConst::BATTLE_LIST_CHANGE_POINT);
        return bodies.empty() ? std::vector<int32_t>{} : bodies.back();
    }

    std::shared_ptr<BattleProxy> battle;
    std::shared_ptr<BattlefieldmMediator> board;
    std::shared_ptr<PvpFbEndBoardMediator> endBoard;
    std::shared_ptr<rt::Sprite> root;
};

// ---------------------------------------------------------------- the chain

TEST_F(Battlefield, TheChainStandsAroundTheCurrentStage) {
    ASSERT_EQ(battle->battleInfoDatas().size(), 3u) << "the shipped table: stages 1, 2, 3";
    struct Case {
        const char* name;
        int32_t id;
        std::vector<int32_t> chain;  // id * 10 + status
        int32_t current;
        bool create;
    };
    // In the expected chains the current stage and those before it have status 1 and the one right
    // after it 3. With stage 1 current that gives 11, 23, 32. With no stage current the first has
    // 3, the second 4, and no stage has 1. Each case needs an id other than the one before it,
    // because a repeated id does not rebuild the chain.
    const Case cases[] = {
        {"the first stage", 1, {11, 23, 32}, 1, true},
        {"no current stage", 99, {13, 24, 32}, 0, false},
        {"the middle stage", 2, {11, 21, 33}, 2, true},
        {"the last stage", 3, {11, 21, 31}, 3, true},
    };
    showBoard();
    rt::Facade::getInstance().send(EventConst::BATTLE_INIT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(25158, listReply(5, c.id, {}));
        EXPECT_EQ(statuses(), c.chain);
        for (const auto& s : battle->battleItemInfos) EXPECT_EQ(s->isCurrent, s->id == c.current) << s->id;
        EXPECT_EQ(board->createEnabled(), c.create);
        // lastPoint() sees only the newest announcement, so this also requires that the reply's
        // handling announces the chain last, after anything it says about the rooms.
        EXPECT_EQ(lastPoint(), (std::vector<int32_t>{1, int32_t(c.chain.size())}));
    }
    // The same id again leaves the chain as it is.
    battle->battleItemInfos.front()->status = 7;
    // The 7 just written is a status none of the cases yields; a rebuild would overwrite it, so
    // finding it again proves that the chain was left alone.
    reply(25158, listReply(5, 3, {}));
    EXPECT_EQ(battle->battleItemInfos.front()->status, 7);
    // A first reply of 0 keeps the stored 0: an empty chain, create stays usable.
    BattleProxy fresh;
    fresh.setCurrentBattleId(0);
    EXPECT_TRUE(fresh.battleItemInfos.empty());
}

TEST_F(Battlefield, ABrokenChainOfPreviousStagesEndsWhereItComesBack) {
    const auto& stages = battle->battleInfoDatas();
    // Closes the previous-stage links into a ring. Walking back from 3 collects 2 and 1 and then
    // meets 3 again; the walk must stop there with each stage once, as it would otherwise never
    // end.
    stages[0]->previousId = 3;  // 3 -> 2 -> 1 -> 3 ...
    battle->setCurrentBattleId(3);
    EXPECT_EQ(statuses(), (std::vector<int32_t>{11, 21, 31}));
    // The entries are the proxy's own data, changed through the reference, so the first stage gets
    // back its state of having no predecessor.
    stages[0]->previousId = 0;
}

TEST_F(Battlefield, TheChainScrollsToShowItsLastThree) {
    // The expected scroll is 100 for each entry beyond the third: 5 entries give (5 - 3) x 100 =
    // 200. Three or fewer stay at 0; the case of 0 entries matters because the count is unsigned
    // and a plain n - 3 would wrap.
    const std::pair<size_t, int> cases[] = {{0, 0}, {3, 0}, {4, 100}, {5, 200}, {10, 700}, {11, 800}, {14, 1100}};
    for (auto [n, scroll] : cases) EXPECT_EQ(BattlefieldmMediator::chainScrollFor(n), scroll) << n;
    showBoard();
    rt::Facade::getInstance().send(EventConst::BATTLE_INIT);
    reply(25158, listReply(5, 3, {}));
    EXPECT_EQ(board->chainScroll(), 0) << "not before 50 ms";
    // The scroll is set by a 50 ms delay after the reply, so the test has to run the clock past it
    // before looking at the settled chain.
    advance(60);
    EXPECT_EQ(board->chainScroll(), 0) << "three entries";
    ASSERT_EQ(board->chainCells().size(), 3u);
    // Stage 3 is current and the chain is in stage order, so index 2 is the current cell and index
    // 0 lies two stages before it.
    auto cell = board->chainCells()[2];
    EXPECT_EQ(cell->skin()->currentFrame(), 1);
    EXPECT_TRUE(cell->skin()->filters().empty()) << "the current stage in full colour";
    EXPECT_EQ(board->chainCells()[0]->skin()->filters().size(), 1u) << "a stage before it under grey";
}

// ---------------------------------------------------------------- the rows

TEST_F(Battlefield, RoomRowsPutJoinableRoomsFirstThreeToARow) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int8_t>> rooms;  // id, state
        bool showAll;
        std::vector<std::vector<int32_t>> rows;  // ids, 0 for an empty slot
        std::vector<int32_t> point;
    };
    // Joinable rooms come first and both groups keep their incoming order: of the seven rooms, 2,
    // 3, 5, 6, 7 precede 1 and 4. The last row is padded with empty slots, and there are at least
    // two rows. The point holds 0, the row count, the count of rooms including hidden ones, and
    // the count of joinable ones, so seven rooms give 0, 3, 7, 5.
    const Case cases[] = {
        {"no rooms", {}, true, {{0, 0, 0}, {0, 0, 0}}, {0, 2, 0, 0}},
        {"seven rooms, all shown",
         {{1, 2}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 1}},
         true,
         {{2, 3, 5}, {6, 7, 1}, {4, 0, 0}},
         {0, 3, 7, 5}},
        {"joinable only", {{1, 2}, {2, 1}, {3, 2}}, false, {{2, 0, 0}, {0, 0, 0}}, {0, 2, 3, 1}},
        {"none joinable, joinable only", {{1, 2}}, false, {{0, 0, 0}, {0, 0, 0}}, {0, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InstanceTeamVOPtr> rooms;
        for (auto [id, state] : c.rooms) {
            auto r = std::make_shared<InstanceTeamVO>();
            r->id = uint32_t(id);
            r->state = uint32_t(state);
            rooms.push_back(r);
        }
        // The rooms must be stored first: the next call builds the rows from them and also records
        // the filter in battleRoomsShowType.
        battle->setBattleRoomDatas(rooms);
        battle->setbattleRooms(c.showAll);
        std::vector<std::vector<int32_t>> rows;
        for (const auto& row : battle->battleRooms) {
            rows.emplace_back();
            // An empty slot is a null pointer and is written as 0, which no room in the cases has
            // as its id.
            for (const auto& slot : row) rows.back().push_back(slot ? int32_t(slot->id) : 0);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lastPoint(), c.point);
        EXPECT_EQ(battle->battleRoomsShowType, c.showAll);
    }
}

TEST_F(Battlefield, ThePushesChangeTheRoomsAndTheButtonsFollow) {
    showBoard();
    rt::Facade::getInstance().send(EventConst::BATTLE_INIT);
    reply(25158, listReply(6, 1, {roomRecord(31, 2, 1), roomRecord(32, 6, 2)}));
    // MAX_NUM is static and follows the size byte of the latest list reply, so it applies to all
    // rooms at once and not to a single one.
    EXPECT_EQ(InstanceTeamVO::MAX_NUM, 6u);
    ASSERT_EQ(battle->battleRoomDatas.size(), 2u);
    EXPECT_EQ(battle->battleRoomDatas[0]->type, 0u) << "battlefield rooms keep type 0";
    EXPECT_EQ(battle->battleRoomDatas[0]->maxPlayerNum, 6u);
    EXPECT_TRUE(board->fastJoinEnabled());
    EXPECT_TRUE(TipText::get(*board->child("addBtn")).empty());

    // The filter on; then the last joinable room fills up.
    tap(board->child("waitBtn"));
    // False is the filtered view, which lists joinable rooms only.
    EXPECT_FALSE(battle->battleRoomsShowType);
    PacketBytes full;
    // The refresh body is id, players, state. Room 31 goes to state 2 while 32 is already there,
    // so no joinable room is left and both buttons turn grey.
    full.i32(31).i8(6).i8(2);
    reply(28692, full);
    EXPECT_FALSE(board->fastJoinEnabled());
    EXPECT_FALSE(board->filterEnabled());
    EXPECT_EQ(TipText::get(*board->child("addBtn")), ClientText::get(BattlefieldmMediator::TEXT_NO_FAST));
    EXPECT_EQ(TipText::get(*board->child("waitBtn")), ClientText::get(BattlefieldmMediator::TEXT_NO_WAIT));
    // The clicks are dispatched although the buttons are grey, so it takes a refusal on the
    // board's side to keep requests from going out and the filter from flipping.
    tap(board->child("addBtn"));
    tap(board->child("waitBtn"));
    EXPECT_TRUE(ops().empty()) << "the grey buttons send nothing";
    EXPECT_FALSE(battle->battleRoomsShowType) << "the filter stays on";
    ASSERT_EQ(board->roomRows().size(), 2u);
    EXPECT_FALSE(board->roomRows()[0]->slots()[0].room) << "two empty rows";

    // An unknown id reads no further; a removal of one does nothing.
    PacketBytes unknown;
    unknown.i32(99);
    reply(28692, unknown);
    reply(28691, unknown);
    EXPECT_EQ(battle->battleRoomDatas.size(), 2u);
    // A new joinable room makes both usable again; it joins by id.
    reply(28690, roomRecord(33, 1, 1));
    EXPECT_TRUE(board->fastJoinEnabled());
    // The filter is still on and 33 is the only joinable room, so the push has to have rebuilt the
    // rows for slot 0 of the first row to hold it.
    board->roomRows()[0]->tapSlot(0);
    tap(board->child("addBtn"));
    tap(board->child("createBtn"));
    auto sent = requests();
    ASSERT_EQ(sent.size(), 3u);
    // The frames come in the order of the taps: the slot's join with the room id as a
    // little-endian int32, the quick join with an empty body, then the create request.
    EXPECT_EQ(sent[0].op, 25168u);
    EXPECT_EQ(sent[0].body, (nettest::Bytes{33, 0, 0, 0}));
    EXPECT_EQ(sent[1].op, 25110u);
    EXPECT_TRUE(sent[1].body.empty());
    EXPECT_EQ(sent[2].op, 25161u);
    PacketBytes remove;
    remove.i32(33);
    reply(28691, remove);
    EXPECT_FALSE(battle->getBattleRoomById(33));
}

TEST_F(Battlefield, TheListIsAskedOnceWhileOpenAndClosedWithTheBoard) {
    showBoard();
    rt::Facade::getInstance().send(PacketConst::BATTLEFIELD_LIST_GET_ALL_S);
    rt::Facade::getInstance().send(PacketConst::BATTLEFIELD_LIST_GET_ALL_S);
    EXPECT_EQ(ops(), std::vector<uint32_t>{25158}) << "a second showing asks nothing";
    EXPECT_TRUE(board->isShow);
    reply(25158, listReply(5, 1, {roomRecord(1, 1, 1)}));
    reply(25158, listReply(5, 1, {roomRecord(1, 1, 1)}));
    EXPECT_EQ(recorder->count(EventConst::BATTLE_INIT), 1u) << "once a run";
    // No close is sent by hand; op 25159 has to follow from the removal alone.
    stage->removeChild(board->viewComponent().get());  // the board leaves the stage
    EXPECT_FALSE(board->isShow);
    EXPECT_EQ(ops(), std::vector<uint32_t>{25159});
    EXPECT_EQ(battle->battleRoomDatas.size(), 1u) << "the proxy keeps the rooms";
    // A list longer than the limit is not taken.
    PacketBytes huge;
    // The count announces 100000 rooms and no record follows. The reply must be refused as a
    // whole, so the one room held before stays.
    huge.i8(5).i32(1).i32(100000);
    reply(25158, huge);
    EXPECT_EQ(battle->battleRoomDatas.size(), 1u);
}

// ---------------------------------------------------------------- counter and exemption

TEST_F(Battlefield, TheCounterTextFollowsTheBattleCount) {
    showBoard();
    const struct {
        int32_t count, left;
        uint32_t text;
        bool ticket;
    } cases[] = {{0, 5, 9606, true}, {4, 1, 9606, true}, {5, 0, 9607, true}, {9, 0, 9607, true}, {10, 0, 9608, false}};
    // The count runs against 5: a count of 4 leaves 1, and from 5 on the rest stays at 0 instead
    // of going negative. The text changes at 5 and again at 10, where the ticket line is hidden
    // too.
    for (const auto& c : cases) {
        battle->battleCount = c.count;
        // Writing battleCount does not redraw anything by itself, so the board is told to update
        // after each change.
        board->updataCount();
        EXPECT_EQ(battle->lastBuyTime(), c.left) << c.count;
        auto text = std::dynamic_pointer_cast<rt::TextField>(board->child("lastCountText"));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->htmlText(), ClientText::get(c.text)) << c.count;
        EXPECT_EQ(board->child("ticketDescText")->visible(), c.ticket) << c.count;
    }
}

TEST_F(Battlefield, TheExemptionButtonFollowsTheVipLevel) {
    showBoard();
    // These two values come back in the prompts: 20 as the gold needed and as the price in the
    // question, 1 as the number of exemptions bought.
    battle->buyCost = 20;
    battle->buyAward = 1;
    // The shipped settings: visible from VIP 2, usable from VIP 4.
    const struct {
        int32_t vip, count;
        bool shown, enabled;
        std::string tip;
    } cases[] = {
        {1, 0, false, false, ""},
        {3, 0, true, false, "VIP4才能购买战场免战"},
        {4, 3, true, true, ""},
        {4, 5, true, false, ClientText::get(8983)},
    };
    auto button = board->child("buyAwardBtn");
    ASSERT_TRUE(button);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vip);
        coreOf(*generals->selfGeneral()).vipLevel = c.vip;
        battle->battleCount = c.count;
        board->updataBuyBtn();
        EXPECT_EQ(button->visible(), c.shown);
        EXPECT_EQ(board->buyEnabled(), c.enabled);
        // An empty tip means that it is not compared here. For the usable button the check below
        // looks only for the part with the purchases left: 5 - 3 = 2.
        if (!c.tip.empty()) {
            EXPECT_EQ(TipText::get(*button), c.tip);
        }
        if (c.enabled) {
            EXPECT_NE(TipText::get(*button).find("还可购买2次"), std::string::npos) << TipText::get(*button);
        }
    }
    // A tap with purchases left asks for the gold; the confirmation's yes buys.
    battle->battleCount = 3;
    // The loop ended on a count of 5 with the button disabled; VIP 4 is still set, so recomputing
    // with a count of 3 makes the button usable again.
    board->updataBuyBtn();
    tap(button);
    auto asks = recorder->bodies(EventConst::SHOW_RECHARGE_ALERT);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].needed, 20);
    EXPECT_EQ(asks[0].message, ClientText::get(8984));
    // The purchase takes two steps: the action handed to the recharge alert only raises the
    // confirmation, and op 365 goes out when that one's yes is called.
    asks[0].action();
    auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, "是否花费20金条购买1次战场免战?");
    EXPECT_TRUE(alerts[0].isMask && alerts[0].hasNoBtn);
    alerts[0].yesFun();
    EXPECT_EQ(ops(), std::vector<uint32_t>{365});
    // No purchases left: the tap does nothing.
    battle->battleCount = 5;
    board->updataBuyBtn();
    tap(button);
    // The recorder still holds the earlier alert, so a count of 1 means that this tap added none.
    EXPECT_EQ(recorder->count(EventConst::SHOW_RECHARGE_ALERT), 1u);
}

// ---------------------------------------------------------------- help and result

TEST_F(Battlefield, AHelpCallLocksTheOwnButtonOnly) {
    enterRoom(1600, roomOf(903, RoomVO::PVP_RESOURCE_FIGHT));
    room->callHelpVisible(true);
    ASSERT_TRUE(room->callHelpMc);
    auto call = [&](const std::string& key) {
        PacketBytes b;
        b.text(key).i32(903);
        reply(29463, b);
    };
    // The button's parts other than its label grey while it is locked.
    auto greyed = [&] {
        // If the button is not a container this answers false, so the check after the own call
        // fails instead of crashing.
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(room->callHelpMc.get());
        if (!box) return false;
        for (const auto& child : box->children())
            if (child->name() != "label" && !child->filters().empty()) return true;
        return false;
    };
    call("r2002");
    EXPECT_FALSE(greyed()) << "another player's call leaves the button";
    // The key equals the own general's index2, which is what tells this call from the one of r2002
    // for the same room.
    call(ME);
    EXPECT_TRUE(greyed()) << "the own call locks it for 10 s";
    auto label = std::dynamic_pointer_cast<rt::TextField>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(room->callHelpMc)->getChildByName("label"));
    ASSERT_TRUE(label);
    EXPECT_NE(label->text().find("10"), std::string::npos) << label->text();
    // Half a second over the 10 s lock leaves room for the frame on which it ends.
    advance(10500);
    EXPECT_FALSE(greyed());
    // The button sends an empty op 29463.
    requests();
    tap(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(room->callHelpMc)->getChildByName("callBtn"));
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 29463u);
    EXPECT_TRUE(sent[0].body.empty());
}

TEST_F(Battlefield, TheResultEndsTheBattleAndOpensTheEndBoard) {
    roster->gameStart = true;
    PacketBytes b;
    // The body is the win flag, the award and the row count; each row then has rank, template id,
    // name and three ints, the second read as die and the third as point.
    b.boolean(true).i32(150).i32(2);
    b.i8(1).i32(10101).text("铁壁指挥官").i32(5).i32(1).i32(180);
    b.i8(2).i32(999999).text("无名").i32(0).i32(3).i32(10);
    reply(29462, b);
    EXPECT_FALSE(roster->gameStart);
    EXPECT_TRUE(roster->isEnd);
    EXPECT_TRUE(endBoard->win);
    EXPECT_EQ(endBoard->award, 150);
    ASSERT_EQ(endBoard->rankDatas.size(), 2u);
    EXPECT_EQ(endBoard->rankDatas[0]->rank, 1);
    EXPECT_EQ(endBoard->rankDatas[0]->point, 180);
    EXPECT_EQ(coreOf(*endBoard->rankDatas[1]->player).name, "无名") << "an unknown template keeps the name";
    EXPECT_EQ(endBoard->rankDatas[1]->die, 3);
    auto shown = recorder->bodies(EventConst::SHOW_UI);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().uiConst, &GameConst::PVP_FB_END_BOARD_CONST);
    // A short body changes nothing.
    roster->gameStart = true;
    PacketBytes cut;
    // The body announces one row and breaks off after its rank. The flag and the award are
    // complete at the front, so they stay unchanged only if nothing is applied before the whole
    // body has been read.
    cut.boolean(false).i32(1).i32(1).i8(1);
    reply(29462, cut);
    EXPECT_TRUE(roster->gameStart);
    EXPECT_EQ(endBoard->award, 150);
}

// ---------------------------------------------------------------- prompts and invitations

TEST_F(Battlefield, TheKeepEnteringQuestionAndTheInvitationGate) {
    PacketBytes q;
    q.text("继续?");
    reply(263, q);
    auto alerts = recorder->bodies(EventConst::SHOW_ALERT);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].desc, "继续?");
    EXPECT_TRUE(alerts[0].isMask && alerts[0].hasNoBtn);
    // Both answers are called on the same alert to see both frames: op 263 with a single byte, 1
    // for yes and 0 for no.
    alerts[0].yesFun();
    alerts[0].noFun();
    auto sent = requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].op, 263u);
    EXPECT_EQ(sent[0].body, nettest::Bytes{1});
    EXPECT_EQ(sent[1].body, nettest::Bytes{0});

    // Either flag, a started game or a running match, blocks the answer and gives a notice
    // instead. A name goes out as a little-endian int16 byte length and its UTF-8 bytes: two
    // characters of three bytes make 6, 0 and six bytes. An empty name gives an empty body,
    // without even the length.
    const struct {
        bool start, match;
        std::string name;
        bool sent;
        nettest::Bytes body;
    } cases[] = {
        {false, false, "巴顿", true, {6, 0, 0xe5, 0xb7, 0xb4, 0xe9, 0xa1, 0xbf}},
        {false, false, "", true, {}},
        {true, false, "巴顿", false, {}},
        {false, true, "巴顿", false, {}},
    };
    for (const auto& c : cases) {
        roster->gameStart = c.start;
        roster->isMatch = c.match;
        // The recorder keeps counting over all cases, so the notice is checked as a difference.
        const size_t notices = recorder->count(EventConst::SYSTEM_MESSAGE_ADD);
        rt::Facade::getInstance().send(PacketConst::TEAM_INVITE_CONFIRM_S, c.name);
        auto frames = requests();
        if (c.sent) {
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].op, 533u);
            EXPECT_EQ(frames[0].body, c.body);
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(recorder->count(EventConst::SYSTEM_MESSAGE_ADD), notices + 1) << "client text 834";
        }
    }
}

TEST_F(Battlefield, PromptBodiesAreReadByTypeAndTheTimeLimitAnswersNo) {
    auto panel = std::make_shared<ConfirmBoardMediator>();
    rt::Facade::getInstance().registerMediator(panel);
    bind<R_ConfirmBoardCmd>(PacketConst::CONFIRM_BOARD_R);
    bind<S_ConfirmConfirmCmd>(PacketConst::CONFIRM_CONFIRM_S);
    // Types 1 and 4 carry an extra int. The answer is the prompt's id as a little-endian int32,
    // here 40 plus the type, and a 0 for no; type 4 answers with one more zero byte.
    const struct {
        int8_t type;
        bool extra;  // the body carries the int after the text
        bool buttons;
        nettest::Bytes answer;
    } cases[] = {
        {0, false, true, {40, 0, 0, 0, 0}},   {1, true, true, {41, 0, 0, 0, 0}},   {2, false, true, {42, 0, 0, 0, 0}},
        {4, true, true, {44, 0, 0, 0, 0, 0}}, {7, false, false, {47, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        PacketBytes b;
        b.i8(c.type).i32(40 + c.type).i16(1).text("问题");
        if (c.extra) b.i32(9);
        reply(25108, b);
        ASSERT_TRUE(panel->yesBtn());
        EXPECT_EQ(panel->yesBtn()->visible(), c.buttons) << "a type outside 0 to 4 shows no button";
        // Clears the requests before the clock runs, so the single frame found afterwards is the
        // automatic answer. It comes for type 7 as well, where no button is shown to give one.
        requests();
        advance(1100);
        auto sent = requests();
        ASSERT_EQ(sent.size(), 1u) << "the time limit answers no";
        EXPECT_EQ(sent[0].op, 534u);
        EXPECT_EQ(sent[0].body, c.answer);
    }
}

// ---------------------------------------------------------------- the heartbeat

TEST_F(Battlefield, TheHeartbeatRunsInListedRoomsOnTheFrameClock) {
    reply(265, args(4001, 2, {2, 9}));
    // This op is a variable set by the session parameters, not a fixed constant, so the heartbeat
    // sends under whatever number the server named.
    EXPECT_EQ(PacketConst::PREVENT_PLUG, 4001u);
    requests();
    // Counts the heartbeats since the last call and checks that each is empty and on the right op.
    // It drains the requests, so every count covers only the step just before it.
    auto signals = [&] {
        size_t n = 0;
        for (const auto& f : requests()) {
            EXPECT_EQ(f.op, 4001u);
            EXPECT_TRUE(f.body.empty());
            ++n;
        }
        return n;
    };
    EXPECT_FALSE(PreventPlugTool::isPrevent(1));
    PreventPlugTool::roomBuilt(1);
    EXPECT_EQ(signals(), 0u);
    PreventPlugTool::roomBuilt(2);
    EXPECT_EQ(signals(), 1u) << "one at once";
    // The period is 2 s: 1900 ms stay short of it, and the 300 ms after that pass it with room for
    // the frame that sends.
    advance(1900);
    EXPECT_EQ(signals(), 0u);
    advance(300);
    EXPECT_EQ(signals(), 1u) << "the next after the period";
    PreventPlugTool::roomBuilt(9);
    EXPECT_EQ(signals(), 0u) << "a listed room after a listed room sends nothing extra";
    // Frames stall: the next frame catches up every whole period.
    rt::Runtime::get().setFrameRate(1000.0 / 7000);
    // One frame now lasts 7000 ms. With the roughly 200 ms already run since the last signal that
    // makes 7200 ms, or three whole periods of 2000, all sent from that one frame.
    advance(7000);
    EXPECT_EQ(signals(), 3u);
    // The frame rate belongs to the shared runtime, so the usual 30 is put back for the steps that
    // follow.
    rt::Runtime::get().setFrameRate(30);
    PreventPlugTool::roomBuilt(4);
    EXPECT_FALSE(PreventPlugTool::running());
    advance(5000);
    EXPECT_EQ(signals(), 0u);
    PreventPlugTool::roomBuilt(2);
    EXPECT_EQ(signals(), 1u) << "back in a listed room: a new cycle";
    PreventPlugTool::stop();

    // A period of 0 runs once a second, not once a frame.
    reply(265, args(4001, 0, {2}));
    PreventPlugTool::start();
    EXPECT_EQ(PreventPlugTool::runningDelay(), PreventPlugTool::MIN_DELAY);
    // One signal at the start and one after each full second of the 3100 ms make four.
    advance(3100);
    EXPECT_EQ(signals(), 4u);
    PreventPlugTool::stop();
    // No types: never.
    reply(265, args(0, 0, {}));
    // Type 2 was listed until now, so silence here also shows that a new parameter reply replaces
    // the old list.
    PreventPlugTool::roomBuilt(2);
    EXPECT_EQ(signals(), 0u);
}

TEST_F(Battlefield, TheCoverGoesOnTopOfAnAlertAndLeavesWithTheServersFalse) {
    reply(265, args(4001, 2, {2}));
    auto alert = rt::make<rt::Sprite>();
    root->addChild(rt::make<rt::Sprite>());
    root->addChild(alert);
    PreventPlugTool::unLock();
    EXPECT_FALSE(PreventPlugTool::mask()) << "an unlock without a lock does nothing";
    PacketBytes on, off;
    on.boolean(true);
    off.boolean(false);
    reply(4001, on);
    const auto cover = PreventPlugTool::mask();
    ASSERT_TRUE(cover);
    EXPECT_EQ(root->getChildIndex(cover.get()), root->numChildren() - 1) << "above the alert";
    EXPECT_EQ(cover->x(), -10);
    EXPECT_EQ(cover->y(), -10);
    // A newer sprite now lies over the cover; the second lock has to lift the same cover above it
    // rather than make another.
    root->addChild(rt::make<rt::Sprite>());
    reply(4001, on);
    EXPECT_EQ(PreventPlugTool::mask(), cover) << "one cover, reused";
    EXPECT_EQ(root->getChildIndex(cover.get()), root->numChildren() - 1) << "raised again";
    // Measured in the cover's own coordinates, so its offset of -10 does not enter the size.
    const rt::Rect box = cover->getBounds(cover.get());
    EXPECT_GE(box.width, PreventPlugTool::COVER_WIDTH);
    EXPECT_GE(box.height, PreventPlugTool::COVER_HEIGHT);
    // Stopping the heartbeat keeps the cover; the server's false lifts it.
    PreventPlugTool::stop();
    EXPECT_TRUE(cover->parent());
    reply(4001, off);
    // Lifting only detaches the cover from its parent. The object is kept, and the next lock must
    // bring back the same one.
    EXPECT_FALSE(cover->parent());
    reply(4001, on);
    EXPECT_EQ(PreventPlugTool::mask(), cover);
}

}  // namespace
}  // namespace scenestest
