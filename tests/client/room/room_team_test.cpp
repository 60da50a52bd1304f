// Team rooms: the top bar's start / ready control and control sets, the
// team dungeon's room list and board, the roster and battle packets from
// byte fixtures, and the room's team list with the leader's menu.
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Teams.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Command/FbSceneCommand/RoomTopBarCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/RoomTeamBattleCmds.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamListCmds.h"
#include "GameMvc/Command/InstanceCommand/Net/TeamRosterCmds.h"
#include "GameMvc/Mediator/Battlefield/CreateTeamMediator.h"
#include "GameMvc/Mediator/main/RebirthCountMediator.h"
#include "GameMvc/Mediator/newScene/fb/TeamMemberListMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamProxy.h"
#include "RoomFixture.h"
#include "StageInput.h"
#include "VO/FieldVO.h"
#include "VO/ItemVo.h"
#include "VO/PlayerVO.h"
#include "VO/gameInstance/InstanceTeamVO.h"
#include "rt/assets/PictureLoader.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Battlefield/BattlefieldRoomInfoCell.h"
#include "view/Item/ItemView.h"
#include "view/comm/ComboList.h"
#include "view/gameInstance/InstanceTeamMemberListCell.h"
#include "view/newScene/FbRightUpComponent.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// The player's own key. SetUp gives it to the own general, so a packet entry with this key stands
// for the player and any other key ("r2", "r3") for a mate.
constexpr const char* ME = "r1001";

// A team member record of player `key` with no heroes and no seats.
PacketBytes member(const std::string& key, bool leader, bool ready, int32_t honour = 0) {
    // The order of these writes is the wire order the roster commands read, so a field added or
    // moved here shifts all that follow. "s1", "P" plus the key and 30 come back in the team list
    // as "[s1]Pr1001(30)".
    PacketBytes b;
    b.boolean(leader).text(key).text("s1").text("P" + key).i16(30).boolean(ready).i32(honour).i8(0).text("");
    b.i32(70).i32(10102).i8(0).i8(0).i8(0);
    return b;
}

// Builds the body of packet 28680. `size` is the room's capacity and ends up in
// InstanceTeamVO::MAX_NUM; the member count is a separate byte taken from the vector, so the two
// may differ, as with 4 places and 2 members.
PacketBytes teamInit(int8_t kind, const std::vector<PacketBytes>& members, int8_t size = 3) {
    PacketBytes b;
    b.i8(kind);
    // Only kind 1 has this extra byte, between the kind and the size. Its 3 is the revive count
    // that RebirthCountMediator must show later.
    if (kind == 1) b.i8(3);
    b.i8(size).i8(int8_t(members.size()));
    for (const auto& m : members) b.append(m);
    return b;
}

// One room record of the lobby list. It is used in two ways: appended after the head of the list
// packet 25096, and alone as the whole body of the add packet 28677.
PacketBytes listRoom(int32_t id, int8_t players, int8_t state) {
    PacketBytes b;
    b.i32(id).text("房间" + std::to_string(id)).i16(20).i8(players).i8(state);
    return b;
}

// Fixture on top of RoomTest: a fresh TeamProxy and team list mediator for each test, with the
// commands bound, so that a fixture packet given to reply() runs through the real command into the
// roster, the room list and the panels.
class TeamRoom : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto lib = rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/createTeamSwf.xml");
        ASSERT_TRUE(lib);
        rt::registerSkinLibrary("createTeamSwf", lib);
        // Must be the key used in the packet fixtures; otherwise no roster entry would count as
        // the player's own, and the start control would find neither a leader nor a member state.
        generals->selfGeneral()->index2 = ME;
        auto& f = rt::Facade::getInstance();
        f.registerProxy(teams = std::make_shared<TeamProxy>());
        f.registerMediator(list = std::make_shared<TeamMemberListMediator>());
        f.registerMediator(std::make_shared<RebirthCountMediator>());
        // The two event commands redraw the start control and the mates' display, the S_ commands
        // turn a tap on the control into a request, and the R_ commands take the packets the tests
        // feed in.
        bind<RightUpStartBtnStateCmd>(EventConst::START_BTN_STATE_UPDATA_EVENT);
        bind<MyTeamerShowStateCmd>(EventConst::FB_TEAMER_SHOW_STATE_EVENT);
        bind<S_CopyReadyCmd>(PacketConst::COPY_READY_S);
        bind<S_CopyStartCmd>(PacketConst::COPY_START_S);
        bind<R_CopyReadyCmd>(PacketConst::COPY_READY_R);
        bind<R_CopyStartCmd>(PacketConst::COPY_START_R);
        bind<R_CopyPVPMatchingCmd>(PacketConst::COPY_PVP_MATCHING_R);
        bind<R_CopyBattleStateCmd>(PacketConst::COPY_BATTLE_STATE_R);
        bind<R_CopyRefreshBatplaceCmd>(PacketConst::COPY_REFRESH_BATPLACE_R);
        bind<R_HonourRefreshCmd>(PacketConst::HONOUR_REFRESH_R);
        bind<R_CopyTargetTeamInfoCmd>(PacketConst::COPY_TARGET_TEAM_INFO_R);
        bind<R_InitTeamListCmd>(PacketConst::INSTANCE_TEAM_LIST_INIT_R);
        bind<R_AddTeamListCmd>(PacketConst::TEAM_LIST_ADD_R);
        bind<R_RefreshTeamListCmd>(PacketConst::TEAM_LIST_REFRESH_R);
        bind<R_RemoveTeamListCmd>(PacketConst::TEAM_LIST_REMOVE_R);
        bind<R_TeamInitCmd>(PacketConst::TEAM_INIT_R);
        bind<R_TeamAddMemberCmd>(PacketConst::TEAM_ADD_MEMBER_R);
        bind<R_TeamRemoveMember>(PacketConst::TEAM_REMOVE_MEMBER_R);
        bind<R_TeamLeaderChangeCmd>(PacketConst::TEAM_LEADER_CHANGE_R);
        bind<R_TeamInit1Cmd>(PacketConst::TEAM_INIT1_R);
        bind<R_TeamRemoveMember1Cmd>(PacketConst::TEAM_REMOVE_MEMBER1_R);
    }

    // A team room of that type shown with its panels.
    void enterTeamRoom(int32_t type = RoomVO::PVE_CROSS, int32_t rType = 1) {
        // Always room 901, with the team flag set on both the record and the scene before the room
        // is entered. May be called again while a room is shown; the control set test does so for
        // each type.
        auto r = roomOf(901, type, rType);
        r->isTeam = true;
        state->room = r;
        room->isTeam = true;
        enterRoom(1600, r);
        room->addRoomPanels();
    }
    FbRightUpComponent& bar() { return *room->rightUpComponent; }
    // The inner button of the start / ready control's current frame.
    std::shared_ptr<rt::DisplayObject> innerBtn() {
        // Looked up afresh on each call, because the button belongs to the frame now shown and
        // another frame has its own. Gives null when the control is no container or the frame has
        // no "stateBtn", so tapInner() may be used only while there is one.
        auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(bar().startBtn());
        return clip ? clip->getChildByName("stateBtn") : nullptr;
    }
    void tapInner() { testsupport::tapOn(*stage, *innerBtn()); }
    // requests() hands over what was sent since its last call, so this also empties the record.
    // Two checks in a row therefore see only their own requests, and a bare requests() call
    // discards what came before.
    std::vector<uint32_t> sentOps() {
        std::vector<uint32_t> ops;
        for (const auto& r : requests()) ops.push_back(r.op);
        return ops;
    }

    std::shared_ptr<TeamProxy> teams;
    std::shared_ptr<TeamMemberListMediator> list;
};

// ---------------------------------------------------------------- the top bar

TEST_F(TeamRoom, TheStartStateFollowsTheRoster) {
    // State 0 is the leader's start, 1 a member who is not ready, 2 a ready member and 3 neither.
    // The last two rows show the precedence: a started game or a running match gives 3 even to a
    // leader or a ready member.
    struct Case {
        const char* what;
        bool inRoster, leader, ready, started, matching;
        int32_t state;
    } cases[] = {
        {"no own entry", false, false, false, false, false, 3},
        {"the leader", true, true, false, false, false, 0},
        {"the leader, ready flag set", true, true, true, false, false, 0},
        {"a member not ready", true, false, false, false, false, 1},
        {"a ready member", true, false, true, false, false, 2},
        {"started", true, true, false, true, false, 3},
        {"matching", true, false, true, false, true, 3},
    };
    for (const auto& c : cases) {
        // Without this the entry of the case before would stay in the roster under the same key,
        // and its leader and ready flags could decide the next case.
        roster->uinit();
        if (c.inRoster) {
            auto m = std::make_shared<TeamMemberVO>();
            m->selfGeneral = std::make_shared<GeneralVO>();
            m->selfGeneral->index2 = ME;
            m->isLeader = c.leader;
            m->isReady = c.ready;
            roster->addMember(m);
        }
        roster->gameStart = c.started;
        roster->isMatch = c.matching;
        // derive() works from the roster and the key alone, so no room has to be entered for this
        // table.
        EXPECT_EQ(RightUpStartBtnStateCmd::derive(roster.get(), ME), c.state) << c.what;
    }
}

TEST_F(TeamRoom, TheControlSetsFollowTheRoomType) {
    using C = FbRightUpComponent;
    struct Case {
        int32_t type;
        std::vector<C::Control> shown;  // rightmost first
    } cases[] = {
        {1, {C::TEAM, C::QUIT}},
        {2, {C::TEAM, C::QUIT}},
        {4, {C::GUIDE, C::QUIT}},
        {5, {C::TEAM, C::QUIT}},
        {6, {C::QUIT}},
        {9, {C::QUIT}},
        {10, {C::TEAM, C::QUIT}},
        {11, {C::QUIT}},
        {12, {C::QUIT}},
        {13, {C::QUIT}},
        {14, {C::TEAM, C::QUIT}},
        {15, {C::TEAM, C::QUIT}},
        {16, {C::TEAM, C::QUIT}},
        {17, {C::QUIT}},
        {18, {C::TEAM, C::QUIT}},
        {20, {C::QUIT}},
        {7, {}},
        {8, {}},
    };
    for (const auto& c : cases) {
        // The cases share one scene, so each also checks the change from the set before it: type 4
        // shows GUIDE, and type 5 after it must hide GUIDE and bring TEAM back.
        enterTeamRoom(c.type);
        // Follows the layout from the stage's right edge to the left. For type 1, TEAM ends at
        // STAGE_WIDTH, and QUIT ends DIS further left than TEAM's left edge.
        double right = STAGE_WIDTH;
        for (C::Control k : c.shown) {
            const auto& d = bar().control(k);
            ASSERT_TRUE(d);
            EXPECT_TRUE(d->visible()) << c.type << " control " << k;
            EXPECT_DOUBLE_EQ(d->x(), right - d->width()) << c.type << " control " << k;
            EXPECT_DOUBLE_EQ(d->y(), 0);
            right -= d->width() + C::DIS;
        }
        // Counts the visible controls so that one too many fails as well. For types 7 and 8 the
        // list is empty and the loop above checks nothing; this count of 0 is then the whole test.
        int shown = 0;
        for (auto k : {C::GUIDE, C::TEAM, C::QUIT}) shown += bar().control(k)->visible() ? 1 : 0;
        EXPECT_EQ(shown, int(c.shown.size())) << c.type;
    }
}

TEST_F(TeamRoom, OnlyTapsOnAnEnabledInnerButtonCount) {
    enterTeamRoom();
    // The player is the second member, neither leader nor ready, which derives to state 1. The
    // event sent next makes the control take that state.
    reply(28680, teamInit(0, {member("r2", true, false), member(ME, false, false)}));
    rt::Facade::getInstance().send(EventConst::START_BTN_STATE_UPDATA_EVENT);
    ASSERT_EQ(bar().startBtnState(), 1);
    requests();
    // Two pixels in from the control's corner: inside the clip but outside its inner button. Only
    // the inner button may react, so nothing is sent.
    testsupport::tapAt(*stage, bar().startBtn()->getBounds(stage.get()).x + 2,
                       bar().startBtn()->getBounds(stage.get()).y + 2);
    EXPECT_TRUE(requests().empty()) << "beside the inner button";
    tapInner();
    // The state does not change on the tap itself but waits for the reply. With no reply given,
    // the second tap finds the same button and sends the ready request again.
    tapInner();
    EXPECT_EQ(sentOps(), (std::vector<uint32_t>{28946, 28946})) << "two taps, two requests";
    EXPECT_EQ(bar().startBtnState(), 1) << "back where it was";

    // The leader: grey until every other member is ready.
    roster->uinit();
    reply(28680, teamInit(0, {member(ME, true, false), member("r2", false, false)}));
    rt::Facade::getInstance().send(EventConst::START_BTN_STATE_UPDATA_EVENT);
    ASSERT_EQ(bar().startBtnState(), 0);
    EXPECT_FALSE(bar().startBtnEnabled());
    // Empties the notes so that the count below covers the grey tap alone.
    recorder->notes.clear();
    tapInner();
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(recorder->count(EventConst::SYSTEM_MESSAGE_ADD), 0u) << "a grey control shows nothing";
    // A ready reply is the member's key and the new flag. Here r2 is the one member the leader
    // waits for, so this single packet turns the control on, with no redraw event sent by the
    // test.
    PacketBytes ready;
    ready.text("r2").boolean(true);
    reply(28946, ready);
    EXPECT_TRUE(bar().startBtnEnabled()) << "the ready reply enables it";
    tapInner();
    EXPECT_EQ(sentOps(), std::vector<uint32_t>{28947});
    // The start reply: the two bytes go to selfTeam and fbType, the 32-bit value to maxResource.
    PacketBytes started;
    started.i8(2).i8(2).i32(500);
    reply(28947, started);
    EXPECT_FALSE(bar().startBtn()->visible()) << "the start hides it";
    EXPECT_TRUE(roster->gameStart);
    EXPECT_EQ(roster->selfTeam, 2);
    EXPECT_EQ(roster->fbType, 2);
    EXPECT_EQ(roster->maxResource, 500);
    // r2 was set ready by the reply above, so the start has a flag to clear; for the next round
    // every member has to report again.
    for (const auto& m : roster->teamMemberList) EXPECT_FALSE(m->isReady);
    EXPECT_FALSE(list->btnEnabled()) << "the invite control greys";
}

TEST_F(TeamRoom, TheTeamMatesToggleFlipsAndShowsTheMates) {
    enterTeamRoom(RoomVO::WORLD_BOSS);
    // In this room type the mates start hidden. Frame 2 of the toggle stands for hidden and frame
    // 1 for shown, and a tap must change the bar's flag, the frame and the scene's flag together.
    ASSERT_TRUE(bar().isHideOther());
    auto toggle = std::dynamic_pointer_cast<rt::MovieClip>(bar().control(FbRightUpComponent::TEAM));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->currentFrame(), 2);
    testsupport::tapOn(*stage, *toggle);
    EXPECT_FALSE(bar().isHideOther());
    EXPECT_EQ(toggle->currentFrame(), 1);
    EXPECT_FALSE(room->isHideOther) << "the scene's team-mates follow";
    // The same flag can also be set from elsewhere by event; the bar then takes the value it is
    // given instead of flipping its own.
    rt::Facade::getInstance().send(EventConst::FB_SET_HIDE_OTHER_EVENT, true);
    EXPECT_TRUE(bar().isHideOther());
}

// ---------------------------------------------------------------- the room list

TEST_F(TeamRoom, TheRoomListIsCutIntoRowsOfThree) {
    // Rooms in state 1 come before those in state 2, and there are at least two rows. Seven rooms
    // with states 2,1,2,1,1,1,1 give the waiting ids 2, 4, 5, 6, 7 first, so row one is 2, 4, 5,
    // and 7 rooms need 3 rows.
    struct Case {
        std::vector<uint32_t> states;
        bool waitingOnly;
        size_t rows;
        std::vector<uint32_t> firstIds;  // the rooms of the first row, 0 for an empty slot
    } cases[] = {
        {{}, false, 2, {0, 0, 0}},    {{1, 1, 1}, false, 2, {1, 2, 3}},   {{2, 1, 2, 1, 1, 1, 1}, false, 3, {2, 4, 5}},
        {{2, 2}, true, 2, {0, 0, 0}}, {{2, 1, 2, 1}, true, 2, {2, 4, 0}},
    };
    for (const auto& c : cases) {
        std::vector<InstanceTeamVOPtr> rooms;
        for (size_t i = 0; i < c.states.size(); ++i) {
            auto r = std::make_shared<InstanceTeamVO>();
            r->id = uint32_t(i + 1);
            r->state = c.states[i];
            rooms.push_back(r);
        }
        teams->setTeamList(rooms);
        // setShowWait() takes no value and flips the filter. The proxy is shared by all cases, so
        // it is called only when the filter stands the other way.
        if (teams->showWait() != c.waitingOnly) teams->setShowWait();
        auto rows = teams->teamData();
        ASSERT_EQ(rows.size(), c.rows) << c.states.size();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(rows[0][i] ? rows[0][i]->id : 0u, c.firstIds[i]) << c.states.size() << " slot " << i;
        // Takes effect only for the seven rooms: 7 % 3 is 1, so the last row holds one room and
        // its third slot must be null. A count divisible by three and the filtered cases are left
        // out by the condition.
        EXPECT_FALSE(rows.back()[2] && c.states.size() % 3 != 0 && !c.waitingOnly) << "the last row is filled up";
    }
}

TEST_F(TeamRoom, TheListPacketsOpenAndKeepTheBoard) {
    PacketBytes init;
    // Room 11 (state 2) is sent before room 12 (state 1), so finding 12 at the front proves the
    // proxy sorts and does not keep the order of arrival. The byte 3 in the head becomes the
    // places per room.
    init.i32(9).i8(3).i32(2).append(listRoom(11, 3, 2)).append(listRoom(12, 1, 1));
    reply(25096, init);
    EXPECT_EQ(InstanceTeamVO::MAX_NUM, 3u);
    ASSERT_EQ(teams->teamList().size(), 2u);
    EXPECT_EQ(teams->teamList()[0]->id, 12u) << "waiting rooms first";
    EXPECT_EQ(teams->teamList()[0]->type, 2u);
    EXPECT_EQ(teams->teamList()[0]->maxPlayerNum, 3u);
    auto shows = recorder->named(EventConst::SHOW_UI.name);
    ASSERT_EQ(shows.size(), 1u);
    const auto* show = shows[0]->body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    // Compares addresses: the event must carry the shared TEAMLIST_CONST object itself, not one
    // with equal contents.
    EXPECT_EQ(show->uiConst, &GameConst::TEAMLIST_CONST);
    EXPECT_EQ(show->y, 22.0);

    PacketBytes refresh;
    refresh.i32(99).i8(1).i8(1).i32(777);  // an unknown id: the rest is not read
    reply(28679, refresh);
    refresh = PacketBytes();
    // After the id come the player count and then the state. Room 11 goes from 3 players in state
    // 2 to 2 players in state 1, so swapped bytes would fail both checks.
    refresh.i32(11).i8(2).i8(1);
    reply(28679, refresh);
    EXPECT_EQ(teams->getItemById(11)->state, 1u);
    EXPECT_EQ(teams->getItemById(11)->currentPlayerNum, 2u);
    reply(28677, listRoom(13, 1, 1));
    PacketBytes remove;
    remove.i32(12);
    reply(28678, remove);
    // One room added and one removed leave the size at 2, as at the start, so the size alone
    // proves little and the ids are checked as well.
    ASSERT_EQ(teams->teamList().size(), 2u);
    EXPECT_FALSE(teams->getItemById(12));
    EXPECT_TRUE(teams->getItemById(13));
}

TEST_F(TeamRoom, TheLobbyRequestsCarryTheirBodies) {
    teams->create();
    teams->join(901);
    teams->quick();
    teams->unInit();
    auto sent = requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].op, 25105u);
    EXPECT_EQ(sent[0].body, nettest::Bytes{0});
    EXPECT_EQ(sent[1].op, 25106u);
    // The room id goes out as 32 bits, low byte first: 901 is 0x0385, hence 85 03 00 00.
    EXPECT_EQ(sent[1].body, (nettest::Bytes{0x85, 0x03, 0, 0}));
    EXPECT_EQ(sent[2].op, 25171u);
    EXPECT_TRUE(sent[2].body.empty());
    EXPECT_EQ(sent[3].op, 25097u);
    EXPECT_TRUE(sent[3].body.empty());
}

TEST_F(TeamRoom, TheBoardShowsRewardsThreeToAPage) {
    auto board = std::make_shared<CreateTeamMediator>();
    rt::Facade::getInstance().registerMediator(board);
    board->initUI(rt::createSkin("createTeamSwf", "TeamSkin"));
    ASSERT_TRUE(board->hasComponent());
    // The order matters: the empty field comes after the four rewards, which leave the board on
    // page 2. setData() must therefore return to the first page and hide the old cells and both
    // buttons.
    for (size_t count : {3u, 4u, 0u}) {
        auto field = std::make_shared<FieldVO>();
        field->name = "<b>峡谷</b>";
        for (size_t i = 0; i < count; ++i) {
            auto item = std::make_shared<ItemVo>();
            item->currentStack = int32_t(i + 1);
            field->item.push_back(item);
        }
        board->setData(field);
        auto shown = [&] {
            int n = 0;
            for (const auto& cell : board->itemCells()) n += cell->visible() ? 1 : 0;
            return n;
        };
        // Rounds up to whole pages of three: 3 rewards give (3 + 2) / 3 = 1, 4 give 2, and none
        // give 0 pages.
        EXPECT_EQ(board->pageCount(), int((count + 2) / 3)) << count;
        EXPECT_EQ(shown(), int(std::min<size_t>(count, 3))) << count;
        EXPECT_FALSE(board->child("preBtn")->visible()) << count;
        EXPECT_EQ(board->child("nextBtn")->visible(), count == 4) << count;
        if (count == 4) {
            board->showPage(2);
            EXPECT_EQ(shown(), 1);
            EXPECT_TRUE(board->child("preBtn")->visible());
            EXPECT_FALSE(board->child("nextBtn")->visible());
        }
    }
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(board->child("nameLabel"))->text(), "<b>峡谷</b>")
        << "the field name shows as text";
}

// The lobby's first showing fills the dungeon panel from the proxy, and a
// finger reaches rooms below the two rows in view: by a slide on the list
// (which joins no room) or along the scroll bar.
TEST_F(TeamRoom, TheLobbyOpensFilledAndAFingerReachesEveryRoom) {
    auto field = std::make_shared<FieldVO>();
    field->name = "峡谷";
    field->lv = "35";
    field->picID = 7;
    for (int32_t i = 0; i < 4; ++i) {
        auto item = std::make_shared<ItemVo>();
        item->currentStack = i + 1;
        field->item.push_back(item);
    }
    // Set before the board exists and never passed to it: initUI() has to fetch the field and the
    // rooms from the proxy by itself.
    teams->fieldVO = field;
    // MAX_NUM is static and shared by all rooms and tests, so the value expected in numLabel is
    // set here and not left to whatever ran before.
    InstanceTeamVO::MAX_NUM = 3;
    std::vector<InstanceTeamVOPtr> rooms;
    for (uint32_t id = 1; id <= 14; ++id) {  // five rows
        auto r = std::make_shared<InstanceTeamVO>();
        r->id = id;
        r->state = 1;
        r->type = 2;
        rooms.push_back(r);
    }
    teams->setTeamList(rooms);

    auto board = std::make_shared<CreateTeamMediator>();
    rt::Facade::getInstance().registerMediator(board);
    board->initUI(rt::createSkin("createTeamSwf", "TeamSkin"));
    // The pointer steps below go through the stage and use stage coordinates, so the board has to
    // be on it.
    stage->addChild(board->viewComponent());
    auto text = [&](const char* name) { return std::dynamic_pointer_cast<rt::TextField>(board->child(name))->text(); };
    EXPECT_EQ(text("nameLabel"), "峡谷");
    EXPECT_EQ(text("levelLabel"), "Lv.35");
    EXPECT_EQ(text("numLabel"), InfoXmlUtild::getClientInfo(CreateTeamMediator::TEXT_SIZE) + ":3");
    EXPECT_EQ(board->picture()->url(), GameConst::IMAGE_URL + "fbpic/7.j");
    int cells = 0;
    for (const auto& cell : board->itemCells()) cells += cell->visible() && cell->itemVo() ? 1 : 0;
    EXPECT_EQ(cells, 3) << "page 1 of the rewards";
    EXPECT_FALSE(board->child("preBtn")->visible());
    EXPECT_TRUE(board->child("nextBtn")->visible());

    ASSERT_EQ(board->shownRows(), 5);
    ASSERT_TRUE(board->scrollBar()->visible()) << "more rows than are in view";
    EXPECT_EQ(board->firstRow(), 0);
    requests();

    // A finger slid up a row and back ends on the room it pressed: no join.
    const rt::Rect list = board->child("roomList")->getBounds(stage.get());
    // The finger goes down near the left edge and 10 pixels above the bottom of the list, on the
    // lower of the two rows in view. `list` is the rectangle here and hides the fixture's mediator
    // of that name.
    const double x = list.x + 40;
    double y = list.y + list.height - 10;
    stage->pointerDown(x, y);
    // The moves add up to zero, so press and release are at the same point. Comparing only those
    // two points would take this for a tap; the board has to remember that the finger moved in
    // between.
    for (double dy : {-30.0, -30.0, 30.0, 30.0}) stage->pointerMove(x, y += dy);
    stage->pointerUp(x, y);
    EXPECT_EQ(board->firstRow(), 0);
    EXPECT_TRUE(requests().empty()) << "the tap that ends a slide joins no room";

    // Slid up the list: the rooms past the sixth come into view.
    stage->pointerDown(x, y);
    // 14 moves of 20 pixels, 280 in all. However far the finger goes, the list stops at first row
    // 3, because five rows with two in view leave 5 - 2 = 3.
    for (int i = 0; i < 14; ++i) stage->pointerMove(x, y -= 20);
    stage->pointerUp(x, y);
    EXPECT_EQ(board->firstRow(), 3) << "the last two rows";
    EXPECT_TRUE(requests().empty()) << "the slide's release joins no room";
    const auto& row = board->rows()[3];
    EXPECT_EQ(row->y(), 0) << "row 4 at the top of the view";
    ASSERT_TRUE(row->slots()[0].room);
    // Three rooms to a row, all waiting and so in id order: the row with index 3 starts with room
    // 3 * 3 + 1 = 10.
    EXPECT_EQ(row->slots()[0].room->id, 10u);
    testsupport::tapOn(*stage, *row->slots()[0].view);
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u) << "a tap on a room in view joins it";
    EXPECT_EQ(sent[0].op, 25106u);
    EXPECT_EQ(sent[0].body, (nettest::Bytes{10, 0, 0, 0}));

    // The scroll bar: a finger at its top shows the first rows, dragged down the last ones.
    const rt::Rect bar = board->scrollBar()->getBounds(stage.get());
    // The list stands at row 3 from the slide, so the press alone must bring it back to row 0,
    // before any move.
    stage->pointerDown(bar.x + 2, bar.y + 1);
    EXPECT_EQ(board->firstRow(), 0);
    for (double by = bar.y + 1; by < bar.y + bar.height; by += 10) stage->pointerMove(bar.x + 2, by);
    stage->pointerUp(bar.x + 2, bar.y + bar.height - 1);
    EXPECT_EQ(board->firstRow(), 3);

    // Fewer rooms: two rows, no bar.
    teams->setTeamList({rooms[0]});
    // The board is given the new rows by hand. It was scrolled to row 3, which no longer exists,
    // so setModel() must also bring the first row back to 0.
    board->setModel(teams->teamData());
    EXPECT_FALSE(board->scrollBar()->visible());
    EXPECT_EQ(board->firstRow(), 0);
}

TEST_F(TeamRoom, ARoomSlotJoinsOnlyAWaitingRoom) {
    std::vector<uint32_t> joined;
    // The row knows nothing of the proxy; it reports a join through this callback. `joined` is
    // captured by reference and is declared first so that it outlives the row.
    BattlefieldRoomInfoCell row([&](const InstanceTeamVOPtr& r) { joined.push_back(r->id); });
    auto waiting = std::make_shared<InstanceTeamVO>();
    waiting->id = 5;
    waiting->state = 1;
    waiting->type = 2;
    auto closed = std::make_shared<InstanceTeamVO>(*waiting);
    closed->id = 6;
    closed->state = 2;
    // A null room is an empty slot. The frames tell the three cases apart: 1 waiting, 2 closed, 3
    // empty with its label hidden.
    row.setData({waiting, closed, nullptr});
    EXPECT_EQ(row.slots()[0].view->currentFrame(), 1);
    EXPECT_EQ(row.slots()[1].view->currentFrame(), 2);
    EXPECT_EQ(row.slots()[2].view->currentFrame(), 3);
    EXPECT_FALSE(row.slots()[2].label->visible());
    // All three slots are tapped, so the single notice counted below also shows that the empty
    // slot does nothing: the waiting room joins, the closed one gives the notice.
    for (size_t i = 0; i < 3; ++i) row.tapSlot(i);
    EXPECT_EQ(joined, std::vector<uint32_t>{5});
    EXPECT_EQ(recorder->count(EventConst::SYSTEM_MESSAGE_ADD), 1u) << "a closed room gives the notice";
}

// ---------------------------------------------------------------- the roster

TEST_F(TeamRoom, TheTeamInitReadsTheReviveByteOnlyForKindOne) {
    // The size of 4 reveals a misread. Reading the revive byte for kind 0 would take 4 as the
    // count and the 2 after it as the size; skipping it for kind 1 would take 3 as the size. The
    // second packet must also replace the roster, not add to it.
    for (int8_t kind : {0, 1}) {
        reply(28680, teamInit(kind, {member(ME, true, false), member("r2", false, false)}, 4));
        EXPECT_EQ(roster->fbType, kind);
        EXPECT_EQ(InstanceTeamVO::MAX_NUM, 4u) << int(kind);
        ASSERT_EQ(roster->teamMemberList.size(), 2u) << int(kind);
        EXPECT_EQ(roster->teamMemberList[1]->selfGeneral->index2, "r2");
    }
    EXPECT_EQ(rt::find<RebirthCountMediator>()->rebirthCount, 3);
}

TEST_F(TeamRoom, LeaderChangesAndRemovalsFindTheirMember) {
    // r2 starts ready so that the change of leader has a ready flag to clear.
    reply(28680, teamInit(0, {member(ME, true, false), member("r2", false, true), member("r3", false, false)}));
    PacketBytes leader;
    leader.text("r2");
    reply(28689, leader);
    EXPECT_TRUE(roster->getMemberByIndex("r2")->isLeader);
    EXPECT_FALSE(roster->getMemberByIndex("r2")->isReady);
    EXPECT_TRUE(roster->getMemberByIndex(ME)->isLeader) << "the previous leader keeps his flag";
    PacketBytes gone;
    // A key not in the roster must leave it as it is, so the size stays 3 until r3 is really
    // removed.
    gone.text("nobody");
    reply(28688, gone);
    EXPECT_EQ(roster->teamMemberList.size(), 3u);
    gone = PacketBytes();
    gone.text("r3");
    reply(28688, gone);
    EXPECT_EQ(roster->teamMemberList.size(), 2u);
}

TEST_F(TeamRoom, ATwoSideRemovalNeedsTheRightSide) {
    PacketBytes two;
    // The records of the two-sided packet have another layout than member(): the key comes first,
    // and no leader or ready flag is written before it.
    auto rec = [](const std::string& key) {
        PacketBytes b;
        b.text(key).text("P").i16(20).i16(0).i16(0).i32(0).i16(0).i8(0).text("").i32(55).i32(10102).i8(0);
        return b;
    };
    // The sides follow one another, each as its name, a one-byte count and its records. The
    // player's side is first, so e1 lands in enmiterMemberList.
    two.i8(2).i8(1).i32(300).text("红").i8(1).append(rec(ME)).text("蓝").i8(1).append(rec("e1"));
    reply(672, two);
    EXPECT_TRUE(roster->isMatch);
    EXPECT_EQ(roster->armyTeamName, (std::vector<std::string>{"红", "蓝"}));
    PacketBytes wrong;
    // The first byte names the side to search. e1 is on side 2, so this packet must find nothing,
    // although the key itself is known.
    wrong.i8(1).text("e1");
    reply(674, wrong);
    EXPECT_EQ(roster->enmiterMemberList.size(), 1u) << "the key is on the other side";
    PacketBytes right;
    right.i8(2).text("e1");
    reply(674, right);
    EXPECT_TRUE(roster->enmiterMemberList.empty());
}

TEST_F(TeamRoom, BattleStateMarksApplyOnlyInTheShownRoom) {
    reply(28680, teamInit(0, {member(ME, true, false), member("r2", false, false)}));
    // The group index -1 is the target the mark packet below names; it is how the packet finds
    // this monster.
    auto monster = std::make_shared<GeneralVO>();
    monster->groupIndex = -1;
    state->monsters = {{monster}};
    PacketBytes mark;
    // Kind 1 names a member and a target group, with a fight flag for each. Kind 2, further down,
    // has a key and one flag and marks the player's own generals.
    mark.i8(1).text("r2").i32(-1).boolean(true).boolean(true);
    reply(28945, mark);
    EXPECT_FALSE(roster->getMemberByIndex("r2")->selfGeneral->isFight) << "the city is shown";
    EXPECT_FALSE(monster->isFight);
    enterTeamRoom();
    // The same bytes as before, now with the room shown. The roster was filled before entering and
    // is still there, so only the shown scene makes the difference.
    reply(28945, mark);
    EXPECT_TRUE(roster->getMemberByIndex("r2")->selfGeneral->isFight);
    EXPECT_TRUE(monster->isFight) << "the second target team";
    PacketBytes other;
    other.i8(2).text(ME).boolean(true);
    reply(28945, other);
    for (const auto& g : *generals->generalArr()) EXPECT_TRUE(g->isFight);
}

TEST_F(TeamRoom, SeatsAndHonourReachTheirMember) {
    reply(28680, teamInit(2, {member(ME, true, false), member("r2", false, false)}));
    PacketBytes seats;
    // Two pairs of seat and hero: seat 1 for 70, the number member() writes into each record, and
    // seat 4 for 99, which this roster lacks. Seats count from 1 on the wire and from 0 in seatID.
    seats.text("r2").i8(2).i8(1).i32(70).i8(4).i32(99);
    reply(28944, seats);
    EXPECT_EQ(roster->getMemberByIndex("r2")->selfGeneral->seatID, 0u) << "seat 1";
    PacketBytes honour;
    honour.text("r2").i32(88);
    reply(28966, honour);
    EXPECT_EQ(roster->getMemberByIndex("r2")->honour, 88);
}

// ---------------------------------------------------------------- the team list

TEST_F(TeamRoom, TheTeamListShowsTheRosterAndTheLeadersMenu) {
    enterTeamRoom();
    ASSERT_TRUE(list->hasComponent());
    // The leader is sent second and with his ready flag set, so the checks show that the list
    // moves him to the top and holds back his ready mark.
    reply(28680, teamInit(0, {member("r2", false, true), member(ME, true, true), member("r3", false, false)}));
    ASSERT_GE(list->rows().size(), 3u);
    EXPECT_TRUE(room->teamMemberListView->visible());
    EXPECT_EQ(list->title(), ClientText::get(806) + "(3/3)");
    const auto& leaderRow = *list->rows()[0];
    EXPECT_EQ(leaderRow.nameText(), "[s1]P" + std::string(ME) + "(30)") << "the leader first";
    EXPECT_TRUE(leaderRow.leaderShown());
    EXPECT_FALSE(leaderRow.readyShown()) << "never on the leader";
    EXPECT_TRUE(list->rows()[1]->readyShown());
    EXPECT_EQ(list->rows()[1]->honourText(), "") << "kind 0 shows no honour";

    list->rowTapped(0, 20, 30);
    EXPECT_FALSE(list->menuShown()) << "the leader's own row";
    // The menu opens at the tap moved by 10 right and 10 up: (20, 80) becomes (30, 70).
    list->rowTapped(2, 20, 80);
    ASSERT_TRUE(list->menuShown());
    EXPECT_EQ(list->menu()->x(), 30);
    EXPECT_EQ(list->menu()->y(), 70);
    // A tap on the player's own row neither closes an open menu nor changes its member, so the
    // option chosen next still goes to r3.
    list->rowTapped(0, 20, 30);
    EXPECT_EQ(list->menuMember()->selfGeneral->index2, "r3") << "the menu stays for its member";
    requests();
    list->optionChosen(ClientText::get(811));
    auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, 28948u);
    PacketBytes key;
    key.text("r3");
    EXPECT_EQ(sent[0].body, key.bytes());
    EXPECT_FALSE(list->menuShown());

    PacketBytes start;
    // Once the start reply has come, a tap on r3's row that opened the menu before must do
    // nothing.
    start.i8(1).i8(0).i32(0);
    reply(28947, start);
    list->rowTapped(2, 20, 80);
    EXPECT_FALSE(list->menuShown()) << "no menu after the start";
}

TEST_F(TeamRoom, AMemberGetsNoMenuAndTheArmyRoomMarksTheLeader) {
    enterTeamRoom(RoomVO::ARMY_FIGHT);
    reply(28680, teamInit(0, {member("r2", true, false), member(ME, false, false)}));
    // Both rows are tapped, the leader's and the player's own, since neither may open a menu for a
    // plain member.
    for (size_t i = 0; i < 2; ++i) list->rowTapped(i, 10, 10);
    EXPECT_FALSE(list->menuShown());
    // The rows are filled even though this room type keeps the list hidden, so the leader's mark
    // can still be read: frame 2 in the army room.
    EXPECT_EQ(list->rows()[0]->leaderFrame(), 2);
    EXPECT_FALSE(room->teamMemberListView->visible()) << "army rooms show no team list";
}

}  // namespace
}  // namespace scenestest
