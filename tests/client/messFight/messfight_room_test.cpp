// The free-for-all battle in its room, from byte fixtures: the roster and
// the start wait (0 and 5 s), the start, the drop boxes (placed at x 0.74,
// opened at once on arrival, removed by index, waiting while the room does
// not show), the escape phase and its effect on the roles, the hit-point
// numbers, the info panel on a small skin and the auto-participation state
// of the login and update messages.
#include <cmath>

#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightBattleCmds.h"
#include "GameMvc/Command/FbSceneCommand/net/messFight/MessFightRoomCmds.h"
#include "GameMvc/Command/worldBoss/net/AutoJoinStateCmds.h"
#include "GameMvc/Mediator/Battlefield/MessFightInfoMediator.h"
#include "GameMvc/Mediator/Battlefield/MessFightSearchBoardMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "GameMvc/Proxy/newScene/SceneTreasureProxy.h"
#include "RoomFixture.h"
#include "VO/PlayerVO.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/RedHpAlertTool.h"
#include "tool/StringTool.h"
#include "view/newScene/Role.h"
#include "view/newScene/TreasureComponent.h"

namespace scenestest {
namespace {

// A team member record of player `key` (general `id`, template 10102), no
// heroes, no seats.
PacketBytes member(const std::string& key, int32_t id) {
    PacketBytes b;
    b.boolean(false).text(key).text("s1").text("P" + key).i16(30).boolean(false).i32(0).i8(0).text("");
    b.i32(id).i32(10102).i8(0).i8(0).i8(0);
    return b;
}

PacketBytes startInit(int8_t wait, int32_t seconds = 300) {
    PacketBytes b;
    b.i8(1).i32(seconds).i8(4);
    for (const char* key : {"B", "own", "C", "D"}) b.append(member(key, key[0] == 'o' ? 1001 : 2000 + key[0]));
    b.i8(wait);
    return b;
}

PacketBytes boxes(const std::vector<std::array<int32_t, 4>>& list) {
    PacketBytes b;
    b.i32(int32_t(list.size()));
    for (const auto& e : list) b.i32(e[0]).i32(e[1]).i32(e[2]).i32(e[3]);
    return b;
}

constexpr const char* kInfoSkin = R"(<skins name="fbSceneSwf" version="1">
  <sprite class="MessFightInfoSkin">
    <sprite name="dragSp"><shape><rect width="200" height="150" fill="#202020"/></shape></sprite>
    <text name="titleText" width="120" height="20"/>
    <clip name="info_btn" autoPlay="false">
      <frame><shape><rect width="20" height="20" fill="#808080"/></shape></frame>
      <frame><shape><rect width="20" height="20" fill="#a0a0a0"/></shape></frame>
    </clip>
    <sprite name="containerSp" y="24">
      <text name="descText" width="180" height="20"/>
      <text name="pointText" y="20" width="180" height="20"/>
      <text name="winText" y="40" width="180" height="20"/>
      <text name="failText" y="60" width="180" height="20"/>
      <text name="peopleText" y="80" width="180" height="20"/>
    </sprite>
  </sprite>
</skins>)";

class MessFightRoom : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerProxy(treasures = std::make_shared<SceneTreasureProxy>());
        f.registerProxy(mess = std::make_shared<MessFightSearchProxy>());
        f.registerMediator(effects = std::make_shared<MilitaryExploitAndExpAnimationMediator>(
                               MilitaryExploitAndExpAnimationMediator::NAME, rt::make<rt::Sprite>()));
        // The hit-point numbers' library, so that each number is made at once.
        auto numbers = rt::SkinLibrary::parse(
            R"(<skins name="fightSwf" version="1"><sprite class="NumberMCSkin"><sprite name="gcell0"/></sprite></skins>)",
            ".");
        ASSERT_TRUE(numbers);
        rt::registerSkinLibrary(MilitaryExploitAndExpAnimationMediator::NUMBER_LIBRARY, numbers);
        bind<R_BrStartInitCmd>(PacketConst::BR_START_INIT_R);
        bind<R_BrStartAfterReadyCmd>(PacketConst::BR_START_AFTER_READY_R);
        bind<R_BrDropBoxRefreshCmd>(PacketConst::BR_DROP_BOX_REFRESH_R);
        bind<S_BrDropBoxGetCmd>(PacketConst::BR_DROP_BOX_GET_S);
        bind<R_Br_DropBoxRemoveCmd>(PacketConst::BR_DROP_BOX_REMOVE_R);
        bind<R_BrAlertStartCmd>(PacketConst::BR_ALERT_START_R);
        bind<R_BrAlertHpCmd>(PacketConst::BR_ALERT_HP_R);
        generals->selfGeneral()->index2 = "own";
        RedHpAlertTool::reset();
    }
    void TearDown() override {
        room->endLastTime();
        room->endWaitStratTime();
        RedHpAlertTool::reset();
        rt::unregisterSkinLibrary(MilitaryExploitAndExpAnimationMediator::NUMBER_LIBRARY);
        RoomTest::TearDown();
    }
    // Room 903 of type 9 showing, the own role standing at (300, 300).
    void enter() {
        auto r = roomOf(903, RoomVO::MESS_FIGHT);
        state->allRooms = {r};
        state->room = r;
        enterRoom(1500, r);
        room->setInScene(true);
        own = standOwnRole(generals->selfGeneral(), 300, 300);
        requests();
    }
    std::shared_ptr<Role> player(const std::string& key, double x) {
        auto g = std::make_shared<GeneralVO>();
        g->index2 = key;
        g->name = "P" + key;
        auto r = Role::create<Role>("LC_1", g);
        r->setPosition(x, 320);
        room->addRole(r);
        return r;
    }
    static size_t escapeEffects(const Role& r) { return r.waitingEffects() + r.runningEffects(); }

    std::shared_ptr<SceneTreasureProxy> treasures;
    std::shared_ptr<MessFightSearchProxy> mess;
    std::shared_ptr<MilitaryExploitAndExpAnimationMediator> effects;
    std::shared_ptr<Role> own;
};

}  // namespace

// The roster and the start wait: the own record on the own side, the other
// three on the enemy side; a wait of 5 locks walking until the start, a wait
// of 0 leaves walking as it was; the start countdown runs in both.
TEST_F(MessFightRoom, StartInitWaitsAndTheStartFreesWalking) {
    for (const int8_t wait : {int8_t(0), int8_t(5)}) {
        SCOPED_TRACE(int(wait));
        enter();
        room->allowMove = true;
        reply(PacketConst::BR_START_INIT, startInit(wait));
        ASSERT_EQ(roster->members().size(), 1u);
        EXPECT_EQ(roster->members()[0]->selfGeneral->index2, "own");
        EXPECT_EQ(roster->enmiters().size(), 3u);
        EXPECT_TRUE(roster->isMatch);
        EXPECT_TRUE(roster->gameStart);
        EXPECT_EQ(roster->fbType, 1);
        EXPECT_EQ(roster->lastTime(), 300);
        EXPECT_EQ(roster->waitStartTime, int32_t(std::trunc(wait + TeamMemberProxy::runClock())));
        EXPECT_EQ(room->allowMove, wait == 0);
        EXPECT_TRUE(room->waitStartTimeId.running());

        reply(PacketConst::BR_START_AFTER_READY, PacketBytes());
        EXPECT_TRUE(room->allowMove);
        EXPECT_FALSE(room->waitStartTimeId.running());
        EXPECT_EQ(roster->waitStartTime, 0);
        EXPECT_TRUE(room->resouceTimeId.running()) << "the time left ticks";
        room->endLastTime();
    }
    // A short body changes nothing.
    room->allowMove = true;
    PacketBytes cut;
    cut.i8(1).i32(300).i8(2).append(member("X", 9));
    reply(PacketConst::BR_START_INIT, cut);
    EXPECT_EQ(roster->enmiters().size(), 3u);
    EXPECT_TRUE(room->allowMove);
}

// The time left of a start at the ends of the integer range: the farthest
// deadline is the last second of the range, one in the past shows zero, on
// the clock of the moment and a minute later.
TEST_F(MessFightRoom, StartInitTimesAtTheEndsOfTheIntegerRangeAreClamped) {
    advance(4500);
    for (const int32_t seconds : {INT32_MAX, INT32_MIN, -1}) {
        SCOPED_TRACE(seconds);
        enter();
        reply(PacketConst::BR_START_INIT, startInit(0, seconds));
        const int32_t clock = int32_t(std::ceil(TeamMemberProxy::runClock()));
        for (int minute = 0; minute < 2; ++minute) {
            if (seconds > 0) {
                EXPECT_GE(roster->lastTime(), INT32_MAX - clock - 60 * minute);
                EXPECT_NE(roster->getlastTimeStr(), "");
            } else {
                EXPECT_EQ(roster->lastTime(), 0);
            }
            advance(60000);
        }
        room->endLastTime();
    }
}

// Drop boxes: placed at x 0.74 (an unknown treasure id left out), a tap
// walks there and asks for the box by its index at once on arrival, the
// server's removal takes it by index, an empty list clears them, and a
// list for a room that does not show waits for it.
TEST_F(MessFightRoom, DropBoxesPlaceOpenAtOnceAndGoByIndex) {
    enter();
    reply(PacketConst::BR_DROP_BOX_REFRESH, boxes({{41, 1, 1000, 500}, {42, 999, 10, 10}, {43, 3, 555, 455}}));
    ASSERT_EQ(room->treasureComponentArr.size(), 2u) << "treasure 999 is not in the table";
    const auto& box = room->treasureComponentArr[0];
    EXPECT_EQ(box->data()->index, 41);
    EXPECT_EQ(box->data()->openType, 1);
    EXPECT_EQ(box->x(), 740);
    EXPECT_EQ(box->y(), 370);
    EXPECT_EQ(room->treasureComponentArr[1]->x(), 410) << "555 x 0.74 = 410.7, cut";
    EXPECT_EQ(room->treasureComponentArr[1]->y(), 336) << "455 x 0.74 = 336.7, cut";

    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    box->dispatchEvent(click);
    for (int i = 0; i < 400 && own->state == 1; ++i) advance(33);
    EXPECT_EQ(own->position(), (rt::Point{740, 370})) << "the own role walked to the box";
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].op, PacketConst::BR_DROP_BOX_GET);
    EXPECT_EQ(sent[0].body, (nettest::Bytes{41, 0, 0, 0}));
    EXPECT_FALSE(room->progressRunning) << "no open progress";

    reply(PacketConst::BR_DROP_BOX_REMOVE, PacketBytes().i32(41));
    ASSERT_EQ(room->treasureComponentArr.size(), 1u);
    EXPECT_EQ(room->treasureComponentArr[0]->data()->index, 43);
    reply(PacketConst::BR_DROP_BOX_REFRESH, boxes({}));
    EXPECT_TRUE(room->treasureComponentArr.empty()) << "an empty list clears the boxes";

    room->setInScene(false);
    reply(PacketConst::BR_DROP_BOX_REFRESH, boxes({{44, 2, 100, 100}}));
    EXPECT_TRUE(room->treasureComponentArr.empty());
    ASSERT_TRUE(treasures->treasures);
    ASSERT_EQ(treasures->treasures->size(), 1u) << "the list waits for the room";
    EXPECT_EQ(treasures->treasures->at(0)->index, 44);
    reply(PacketConst::BR_DROP_BOX_REMOVE, PacketBytes().i32(44));
    EXPECT_EQ(treasures->treasures->size(), 1u) << "a removal for a room that does not show is skipped";
}

// The escape phase: the red pulse, the banner and effect 1003 beneath every
// role (boxes skipped, one effect however often it is switched on); a player
// who joins later has none; off takes all of it away.
TEST_F(MessFightRoom, EscapePhaseOnAndOff) {
    enter();
    auto other = player("B", 600);
    reply(PacketConst::BR_DROP_BOX_REFRESH, boxes({{41, 1, 1000, 500}}));
    reply(PacketConst::BR_ALERT_START, PacketBytes().boolean(true));
    reply(PacketConst::BR_ALERT_START, PacketBytes().boolean(true));
    EXPECT_TRUE(RedHpAlertTool::pulsing());
    ASSERT_TRUE(room->escapeTextSp);
    EXPECT_EQ(room->escapeTextSp->parent(), room->viewComponent().get());
    EXPECT_EQ(escapeEffects(*own), 1u);
    EXPECT_EQ(escapeEffects(*other), 1u);
    auto late = player("C", 700);
    EXPECT_EQ(escapeEffects(*late), 0u) << "a role that joins later has no effect";

    reply(PacketConst::BR_ALERT_START, PacketBytes().boolean(false));
    EXPECT_FALSE(RedHpAlertTool::pulsing());
    EXPECT_EQ(room->escapeTextSp->parent(), nullptr);
    EXPECT_EQ(escapeEffects(*own), 0u);
    EXPECT_EQ(escapeEffects(*other), 0u);
    EXPECT_EQ(room->treasureComponentArr.size(), 1u) << "the box stays";
}

// Hit-point numbers: for the own key the n pairs, not the single value (a
// general without a figure in the room shows nothing); for another key the
// value over that player.
TEST_F(MessFightRoom, HitPointNumbersFollowTheKey) {
    enter();
    player("B", 600);
    const auto shown = [&] { return effects->hpNumbersMade(); };
    const size_t before = shown();
    PacketBytes mine;
    mine.text("own").i32(-999).i32(2).i32(1001).i32(-30).i32(55).i32(12);
    reply(PacketConst::BR_ALERT_HP, mine);
    EXPECT_EQ(shown(), before + 1) << "the own role's number; general 55 has no figure";
    PacketBytes theirs;
    theirs.text("B").i32(-40);
    reply(PacketConst::BR_ALERT_HP, theirs);
    EXPECT_EQ(shown(), before + 2);
    PacketBytes cut;
    cut.text("own").i32(1).i32(2).i32(1001);
    reply(PacketConst::BR_ALERT_HP, cut);
    EXPECT_EQ(shown(), before + 2) << "a short body shows nothing";
}

// The info panel on a small skin: texts, place, counters from the refresh,
// the fold and the still plate.
TEST_F(MessFightRoom, InfoPanelCountersAndFold) {
    auto lib = rt::SkinLibrary::parse(kInfoSkin, ".");
    ASSERT_TRUE(lib);
    auto info = std::make_shared<MessFightInfoMediator>();
    rt::Facade::getInstance().registerMediator(info);
    bind<R_BrInfoRefreshCmd>(PacketConst::BR_INFO_REFRESH_R);
    info->updateDisplay();  // nothing before the skin
    info->initUI(lib->create(MessFightInfoMediator::SKIN));
    ASSERT_TRUE(info->pointText && info->peopleText && info->titleText && info->infoBtn());
    EXPECT_EQ(info->viewComponent()->x(), 0);
    EXPECT_EQ(info->viewComponent()->y(), 155);
    EXPECT_EQ(info->titleText->text(), ClientText::get(MessFightInfoMediator::TEXT_TITLE));
    EXPECT_EQ(info->infoBtn()->currentFrame(), 2);

    reply(PacketConst::BR_INFO_REFRESH, PacketBytes().i32(45).i32(3).i32(2).i32(20));
    const auto counter = [](uint32_t id, int v) {
        return StringTool::replace(ClientText::get(id), "{xx}", std::to_string(v));
    };
    EXPECT_EQ(info->pointText->text(), counter(MessFightInfoMediator::TEXT_POINT, 45));
    EXPECT_EQ(info->winText->text(), counter(MessFightInfoMediator::TEXT_WIN, 3));
    EXPECT_EQ(info->failText->text(), counter(MessFightInfoMediator::TEXT_FAIL, 2));
    EXPECT_EQ(info->peopleText->text(), counter(MessFightInfoMediator::TEXT_PEOPLE, 20));

    rt::MouseEvent click(rt::MouseEvent::CLICK, true);
    info->infoBtn()->dispatchEvent(click);
    EXPECT_EQ(info->infoBtn()->currentFrame(), 1);
    EXPECT_FALSE(info->containerSp->visible());
    EXPECT_FALSE(info->titleText->visible());
    info->infoBtn()->dispatchEvent(click);
    EXPECT_TRUE(info->containerSp->visible());
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(info->viewComponent().get());
    ASSERT_TRUE(box);
    auto* plate = dynamic_cast<rt::InteractiveObject*>(box->getChildByName("dragSp").get());
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->mouseEnabled()) << "never dragged";
}

// The auto-participation state: the login list applies its state always and
// turns auto mode on with a free-for-all registration; the update applies a
// state only when it differs from the one kept.
TEST_F(MessFightRoom, AutoParticipationStateFromLoginAndUpdate) {
    bind<R_EnterForDataInitCmd>(PacketConst::ENTER_FOR_DATA_INIT_R);
    bind<R_OfflineHookingState>(PacketConst::OFFLINE_HOOKING_STATE_R);
    auto board = std::make_shared<MessFightSearchBoardMediator>();
    rt::Facade::getInstance().registerMediator(board);

    PacketBytes login;
    login.i32(2).i32(1).i32(1).i32(3).i32(2).i32(2).boolean(false).boolean(true).boolean(false).i8(1);
    reply(PacketConst::ENTER_FOR_DATA_INIT, login);
    EXPECT_TRUE(mess->isAutoFight());
    EXPECT_TRUE(board->isSearch());
    EXPECT_FALSE(mess->isInFb);

    PacketBytes noFree;
    noFree.i32(1).i32(1).i32(1).i32(0).i32(0).boolean(false).boolean(false).boolean(false).i8(2);
    reply(PacketConst::ENTER_FOR_DATA_INIT, noFree);
    EXPECT_FALSE(mess->isAutoFight());
    EXPECT_TRUE(mess->isInFb);
    EXPECT_FALSE(board->isSearch());
    EXPECT_EQ(mess->mState, 0) << "the login list keeps no state";

    struct Step {
        int8_t state;
        bool search, inFb;
        int32_t kept;
    };
    // 1 applies; 1 again is the kept state; 3 applies; 9 is kept but changes nothing.
    for (const Step s :
         {Step{1, true, false, 1}, Step{1, true, false, 1}, Step{3, false, false, 3}, Step{9, false, false, 9}}) {
        if (s.state == 1 && mess->mState == 1) board->setIsSearch(true);
        reply(PacketConst::OFFLINE_HOOKING_STATE, PacketBytes().boolean(false).i8(s.state));
        EXPECT_EQ(board->isSearch(), s.search) << int(s.state);
        EXPECT_EQ(mess->isInFb, s.inFb) << int(s.state);
        EXPECT_EQ(mess->mState, s.kept);
    }
    // The kept state is not applied again: a matching board stays matching.
    board->setIsSearch(true);
    reply(PacketConst::OFFLINE_HOOKING_STATE, PacketBytes().boolean(false).i8(9));
    EXPECT_TRUE(board->isSearch());
    // A short login list changes nothing.
    reply(PacketConst::ENTER_FOR_DATA_INIT, PacketBytes().i32(1).i32(2).boolean(true));
    EXPECT_FALSE(mess->isAutoFight());
}

}  // namespace scenestest
