// The room's mode countdowns and info panels: the countdown texts by room
// type on the manual clock, the one-second intervals and their ends, the
// panels leaving with a room clear, the resource info panel of room type 2
// (own side first) and the gathering info panel with its fold.
#include <stdexcept>

#include "GameMvc/Command/FbSceneCommand/net/FlagRuleCmds.h"
#include "GameMvc/Mediator/Battlefield/ArmyFightRoomMode.h"
#include "GameMvc/Mediator/Battlefield/ArmyJunkRoomMode.h"
#include "GameMvc/Mediator/Battlefield/MessFightRoomMode.h"
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"
#include "GameMvc/Mediator/newScene/fb/ResouceInfoMediator.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "RoomFixture.h"
#include "TraceCapture.h"
#include "rt/display/MovieClip.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"
#include "view/newScene/GoArrowScript.h"
#include "view/newScene/RoomCountdowns.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace scenestest {
namespace {

// Expected texts come from the same client text table the panels read, so a reworded entry does
// not break the tests.
std::string text(uint32_t id) { return InfoXmlUtild::getClientInfo(id); }

// Only a direct child of the view counts. A null panel gives false, so a negative check passes
// both for a panel taken off and for one never made.
bool onView(const std::shared_ptr<rt::DisplayObject>& d, const rt::DisplayObject* view) {
    return d && d->parent() == view;
}

class RoomTimers : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // The info panels are bound with the scene's view: a scene of its own
        // after the two mediators.
        auto& f = rt::Facade::getInstance();
        f.registerMediator(resources = std::make_shared<ResouceInfoMediator>());
        f.registerMediator(gathering = std::make_shared<ArmyJunkInfoMediator>());
        f.registerProxy(junk = std::make_shared<ArmyJunkProxy>());
        // The view has to leave the stage while `room` still points to the old scene; the
        // assignment two lines on replaces the only handle used here.
        stage->removeChild(room->viewComponent());
        f.removeMediator(FbSceneMediator::NAME);
        f.registerMediator(room = std::make_shared<FbSceneMediator>());
        room->initUI(rt::createSkin("fbSceneSwf", "FbSceneSkin"));
        stage->addChild(room->viewComponent());
    }
    void TearDown() override {
        // Some tests end with an interval still running. Both are stopped before the base fixture
        // is torn down, so that none can tick on a scene that is gone.
        room->endLastTime();
        room->endWaitStratTime();
        RoomTest::TearDown();
    }
    // Rooms 901 to 903 of that type in the gate list, the scene in 903.
    void enterTyped(int32_t type, int32_t rType = 0) {
        // The list is emptied first because tests call this several times; otherwise the rooms of
        // the type before would stay. The shown room is the list's own third record, not a copy.
        state->allRooms.clear();
        for (int32_t id : {901, 902, 903}) state->allRooms.push_back(roomOf(id, type, rType));
        state->room = state->allRooms[2];
        enterRoom(1500, state->room);
    }
    const rt::DisplayObject* view() const { return room->viewComponent().get(); }
    // The room's mode, which keeps the countdown panels.
    template <class Mode>
    Mode& modeOf() {
        // ASSERT macros need a function returning void, so a wrong mode is reported by an
        // exception. It fails the test at once, where using the null pointer would crash the whole
        // run.
        auto* mode = room->modeAs<Mode>();
        if (!mode) throw std::logic_error("the room has another mode");
        return *mode;
    }
    // The countdown panel of that skin on the view, or null.
    std::shared_ptr<FbOverTimeComponent> panelOnView(const std::string& skin) const {
        // A countdown panel carries its skin's class name as its display name, so it can be found
        // without knowing which mode made it.
        const auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(view());
        return box ? std::dynamic_pointer_cast<FbOverTimeComponent>(box->getChildByName(skin)) : nullptr;
    }

    std::shared_ptr<ResouceInfoMediator> resources;
    std::shared_ptr<ArmyJunkInfoMediator> gathering;
    std::shared_ptr<ArmyJunkProxy> junk;
};

TEST_F(RoomTimers, PanelsAreMadeAtBindingOffTheView) {
    ASSERT_TRUE(resources->hasComponent());
    // The two panels wait in different ways: the resource panel has no parent until a battle needs
    // it, while the gathering panel is on the view from the start and only hidden.
    EXPECT_FALSE(resources->viewComponent()->parent());
    ASSERT_TRUE(gathering->hasComponent());
    EXPECT_TRUE(onView(gathering->viewComponent(), view()));
    EXPECT_FALSE(gathering->viewComponent()->visible());
}

// Each timed mode makes its countdown panels with its room's record, off the
// view, the digits placed on the skin.
TEST_F(RoomTimers, EachModeMakesItsCountdownPanelsWithItsRoom) {
    // The type picks the mode: 9 the free-for-all, 16 the gathering and 5 the army battle.
    // modeOf() throws if another one was made.
    enterTyped(9);
    ASSERT_TRUE(modeOf<MessFightRoomMode>().timePanel());
    EXPECT_FALSE(modeOf<MessFightRoomMode>().timePanel()->parent());
    EXPECT_EQ(modeOf<MessFightRoomMode>().timePanel()->countDownTxt()->x(), 113);
    EXPECT_FALSE(modeOf<MessFightRoomMode>().startPanel()) << "made on first use";

    enterTyped(16);
    for (const auto& panel : {modeOf<ArmyJunkRoomMode>().timePanel(), modeOf<ArmyJunkRoomMode>().updatePanel()}) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->parent()) << panel->name();
    }
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().timePanel()->countDownTxt()->x(), 113);
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().updatePanel()->countDownTxt()->x(), 38);

    enterTyped(5);
    // Held by reference, which is fine while the room stays the same; the other checks ask for the
    // mode again after each entry.
    const auto& army = modeOf<ArmyFightRoomMode>();
    ASSERT_TRUE(army.startPanel());
    ASSERT_TRUE(army.endPanel());
    EXPECT_FALSE(army.startPanel()->parent());
    EXPECT_FALSE(army.endPanel()->parent());
    EXPECT_EQ(army.startPanel()->countDownTxt()->x(), 303);
    EXPECT_EQ(army.endPanel()->countDownTxt()->x(), 295);
}

// The running countdown by room type: which panel shows what.
TEST_F(RoomTimers, RunningCountdownFollowsTheRoomType) {
    // Type 5 needs the started battle, and type 9 needs allowMove but no start. Type 16 picks by
    // isUpdate: true shows lastTime, false shows updateTime on the other panel. Hours appear only
    // when needed: 75 s is 01:15, 3725 s is 1 h 2 min 5 s.
    struct Case {
        int32_t type;
        bool started, allowMove, isUpdate;
        int32_t lastTime, updateTime;
        const char* panel;  // the panel on the view, or "" for none
        const char* shown;
    } cases[] = {
        {5, true, true, false, 75, 0, "ArmyFightEndTimeSkin", "01:15"},
        {5, true, true, false, 3725, 0, "ArmyFightEndTimeSkin", "01:02:05"},
        {5, false, true, false, 75, 0, "", ""},
        {9, false, true, false, 42, 0, "MessFightTimeSkin", "00:42"},
        {9, false, false, false, 42, 0, "", ""},
        {16, false, true, true, 600, 30, "ArmyJunkTimeSkin", "10:00"},
        {16, false, true, false, 600, 30, "ArmyJunkUpdateTimeSkin", "00:30"},
        {1, true, true, false, 75, 0, "", ""},
        {2, true, true, false, 75, 0, "", ""},
    };
    for (const auto& c : cases) {
        enterTyped(c.type);
        roster->gameStart = c.started;
        roster->isUpdate = c.isUpdate;
        // The times are set and drawn with no step of the manual clock between, so the texts must
        // match to the second.
        roster->setLastTime(c.lastTime);
        roster->setUpdateTime(c.updateTime);
        room->allowMove = c.allowMove;
        room->resourceUpdata();
        // Goes through all four panels for each case, so a panel left from the case before or
        // shown in addition fails too.
        for (const char* name :
             {"MessFightTimeSkin", "ArmyJunkTimeSkin", "ArmyJunkUpdateTimeSkin", "ArmyFightEndTimeSkin"}) {
            const bool expected = std::string(name) == c.panel;
            const auto p = panelOnView(name);
            EXPECT_EQ(bool(p), expected) << c.type << " " << name;
            if (expected && p) {
                EXPECT_EQ(p->text(), c.shown) << c.type;
                EXPECT_EQ(p->x(), std::trunc((STAGE_WIDTH - p->width()) / 2)) << "centred";
            }
        }
        // The flag stays on the scene, which all cases share, so the case that blocks movement
        // must not pass it on.
        room->allowMove = true;
    }
}

TEST_F(RoomTimers, GatheringPanelsSwapWithTheUpdatePhase) {
    enterTyped(16);
    roster->isUpdate = true;
    roster->setLastTime(100);
    room->resourceUpdata();
    EXPECT_TRUE(onView(modeOf<ArmyJunkRoomMode>().timePanel(), view()));
    // The time panel is still on the view here. The next draw has to take it off as well as add
    // the other one, or both would lie on the same spot.
    roster->isUpdate = false;
    roster->setUpdateTime(20);
    room->resourceUpdata();
    EXPECT_FALSE(onView(modeOf<ArmyJunkRoomMode>().timePanel(), view()));
    EXPECT_TRUE(onView(modeOf<ArmyJunkRoomMode>().updatePanel(), view()));
    EXPECT_EQ(modeOf<ArmyJunkRoomMode>().updatePanel()->text(), "00:20");
}

TEST_F(RoomTimers, ArmyEndPanelShowsTheSidesWithEscapedNames) {
    enterTyped(5);
    roster->gameStart = true;
    roster->selfTeam = 1;
    // The first name looks like markup and the second holds an ampersand. Both must be escaped for
    // the HTML text and read back unchanged in the plain text.
    roster->armyTeamName = {"<b>Red</b>", "Blue&Co"};
    roster->resource1 = 120;
    roster->resource2 = 80;
    roster->maxResource = 500;
    room->resourceUpdata();
    const auto& end = modeOf<ArmyFightRoomMode>().endPanel();
    ASSERT_TRUE(end->team1() && end->team2());
    EXPECT_EQ(end->team1()->text(), "<b>Red</b>:120/500") << "the name is shown, not read as markup";
    EXPECT_EQ(end->team2()->text(), "Blue&Co:80/500");
    // Side 1 is the player's own, and its line is coloured green. The colour is found only in the
    // HTML text, not in the plain one.
    EXPECT_NE(end->team1()->htmlText().find("#00ff00"), std::string::npos);
}

TEST_F(RoomTimers, IntervalRedrawsEverySecondUntilItEnds) {
    enterTyped(5);
    roster->gameStart = true;
    // 75 seconds left: after one second the panel reads 01:14, after two more 01:12. Nothing is
    // drawn at the start itself, so the panel is not yet on the view.
    roster->setLastTime(75);
    room->startLastTime();
    room->startLastTime();  // replaces the running one
    EXPECT_FALSE(onView(modeOf<ArmyFightRoomMode>().endPanel(), view())) << "the first redraw comes after a second";
    advance(1000);
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().endPanel()->text(), "01:14");
    advance(2000);
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().endPanel()->text(), "01:12");
    // Stopping ends the redraws but does not clear the text: three seconds later the panel still
    // reads 01:12.
    room->endLastTime();
    advance(3000);
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().endPanel()->text(), "01:12") << "stopped";
    EXPECT_FALSE(room->resouceTimeId.running());
}

TEST_F(RoomTimers, CountdownsShowZeroUntilStopped) {
    enterTyped(9);
    // One second is left and three pass, so the rest would be -2. The text must stay at 00:00, and
    // the interval keeps running, because only endLastTime() stops it.
    roster->setLastTime(1);
    room->startLastTime();
    advance(3000);
    EXPECT_EQ(modeOf<MessFightRoomMode>().timePanel()->text(), "00:00");
    EXPECT_TRUE(room->resouceTimeId.running());
}

// The start wait of the army battle: hours and minutes only when there are.
TEST_F(RoomTimers, StartWaitFormats) {
    // Unlike the running countdown, which shows 42 s as 00:42, the wait leaves out the minutes
    // when there are none: 45 s is just 45, and 0 is 00.
    struct Case {
        int32_t seconds;
        const char* shown;
    } cases[] = {{75, "01:15"}, {45, "45"}, {3725, "01:02:05"}, {0, "00"}};
    for (const auto& c : cases) {
        enterTyped(5);
        // waitStartTime is a moment on the run clock in whole seconds, not a duration, so the wait
        // is added to the present clock.
        roster->waitStartTime = int32_t(TeamMemberProxy::runClock()) + c.seconds;
        room->waitStartDisplayUpdata();
        EXPECT_TRUE(onView(modeOf<ArmyFightRoomMode>().startPanel(), view())) << c.seconds;
        EXPECT_EQ(modeOf<ArmyFightRoomMode>().startPanel()->text(), c.shown) << c.seconds;
    }
}

TEST_F(RoomTimers, StartWaitIntervalAndItsEnd) {
    enterTyped(5);
    roster->waitStartTime = int32_t(TeamMemberProxy::runClock()) + 10;
    room->setWaitStartTime();
    advance(1000);
    EXPECT_TRUE(onView(modeOf<ArmyFightRoomMode>().startPanel(), view()));
    EXPECT_EQ(modeOf<ArmyFightRoomMode>().startPanel()->text(), "09");
    // Ending the wait does three things that are checked in turn: it takes the panel off, sets
    // waitStartTime back to 0 and stops the interval, so the two seconds that follow do not bring
    // the panel back.
    room->endWaitStratTime();
    EXPECT_FALSE(onView(modeOf<ArmyFightRoomMode>().startPanel(), view()));
    EXPECT_EQ(roster->waitStartTime, 0);
    advance(2000);
    EXPECT_FALSE(onView(modeOf<ArmyFightRoomMode>().startPanel(), view())) << "the interval is gone";
}

// The free-for-all start panel: its own library and digits 0 to 5, a
// started second counting as whole.
TEST_F(RoomTimers, FreeForAllStartPanelIsMadeOnFirstUseFromItsLibrary) {
    enterTyped(9);
    advance(800);  // the run clock at x.8 s
    // The cast drops the .8, so the target is 5 s after the last whole second and only 4.2 s away.
    // The panel must round up and show 5.
    roster->waitStartTime = int32_t(TeamMemberProxy::runClock()) + 5;
    room->waitStartDisplayUpdata();
    EXPECT_FALSE(modeOf<MessFightRoomMode>().startPanel()) << "no panel before its library";
    {
        // The block limits the capture to the library without the panel. Three draws look for the
        // skin and fail, but the trace must appear once and not with every redraw.
        testsupport::TraceCapture traces;
        auto bare = rt::SkinLibrary::parse(R"(<skins name="messfightswf" version="1"></skins>)", ".");
        ASSERT_TRUE(bare);
        rt::registerSkinLibrary("messfightswf", bare);
        for (int i = 0; i < 3; ++i) room->waitStartDisplayUpdata();
        EXPECT_FALSE(modeOf<MessFightRoomMode>().startPanel());
        EXPECT_EQ(traces.count("MessFightStartTimeSkin"), 1u) << "a library without the panel is told once";
    }

    const std::string xml = R"(<skins name="messfightswf" version="1">
  <picture class="MessFightArtText" src="city/fbarttext1.p"/>
  <sprite class="MessFightStartTimeSkin"><rect width="300" height="200" fill="#000000"/></sprite>
</skins>)";
    // The second argument is the folder from which the library's picture path is resolved, here
    // the game's own skins.
    auto lib = rt::SkinLibrary::parse(xml, std::string(GAME_SOURCE_DIR) + "/res/skins");
    ASSERT_TRUE(lib);
    rt::registerSkinLibrary("messfightswf", lib);
    // Neither the room nor the mode is made anew: the failed attempts before must not stop the
    // panel from being made once the library has it.
    room->waitStartDisplayUpdata();
    ASSERT_TRUE(modeOf<MessFightRoomMode>().startPanel());
    EXPECT_TRUE(onView(modeOf<MessFightRoomMode>().startPanel(), view()));
    EXPECT_EQ(modeOf<MessFightRoomMode>().startPanel()->text(), "5") << "4.2 s left";
    EXPECT_EQ(modeOf<MessFightRoomMode>().startPanel()->countDownTxt()->x(), 575);
    EXPECT_EQ(modeOf<MessFightRoomMode>().startPanel()->countDownTxt()->y(), 262.5);
    EXPECT_EQ(modeOf<MessFightRoomMode>().startPanel()->countDownTxt()->width(), 100);
    room->endWaitStratTime();
    EXPECT_FALSE(onView(modeOf<MessFightRoomMode>().startPanel(), view()));
    // The registry is global to the program. Left in place, the library would be there for later
    // tests and the check that no panel exists before it would depend on their order.
    rt::unregisterSkinLibrary("messfightswf");
}

TEST_F(RoomTimers, RoomClearTakesThePanelsOff) {
    enterTyped(5);
    roster->gameStart = true;
    room->resourceUpdata();
    roster->waitStartTime = int32_t(TeamMemberProxy::runClock()) + 30;
    room->waitStartDisplayUpdata();
    // These are copies of the shared pointers, so both panels are still alive after the clear and
    // can be asked for their parent, whatever becomes of the mode.
    const auto end = modeOf<ArmyFightRoomMode>().endPanel();
    const auto start = modeOf<ArmyFightRoomMode>().startPanel();
    ASSERT_TRUE(onView(end, view()));
    ASSERT_TRUE(onView(start, view()));
    room->clear();
    EXPECT_FALSE(onView(end, view()));
    EXPECT_FALSE(onView(start, view()));
}

// ---------------------------------------------------------------- the resource info panel

class ResourceInfo : public RoomTimers {
protected:
    // Room type 2 with flags: 901 and 902 held by side 1, 903 by side 2,
    // and rooms whose flag kinds are not counted held by side 2.
    void enterBattle(int32_t selfTeam) {
        // Gives the counts 2 to 1 for sides 1 and 2. All four rooms with uncounted flag kinds
        // belong to side 2, so counting one by mistake would raise its 1.
        state->allRooms.clear();
        const struct {
            int32_t id, kind, state;
        } rooms[] = {{901, 1, 1}, {902, 21, 1}, {903, 3, 2}, {904, 7, 2}, {905, 11, 2}, {906, 22, 2}, {907, 6, 2}};
        for (const auto& r : rooms) {
            auto vo = roomOf(r.id, 2);
            vo->falgType = r.kind;
            vo->flagState = r.state;
            state->allRooms.push_back(vo);
        }
        state->room = state->allRooms[0];
        enterRoom(1500, state->room);
        // The roster is filled after the room is entered, and nothing is drawn here. A test has to
        // call updataResouceFlagNum() to bring the panel and resourceUpdata() to write the points.
        roster->selfTeam = selfTeam;
        roster->gameStart = true;
        roster->maxResource = 500;
        roster->resource1 = 120;
        roster->resource2 = 80;
    }
    std::string html(const char* name) const { return resources->field(name)->htmlText(); }
    std::string plain(const char* name) const { return resources->field(name)->text(); }
};

TEST_F(ResourceInfo, OwnSideComesFirstInGreen) {
    // The same battle seen from both sides. For side 2 the numbers change places: its 1 flag and
    // 80 points come first, and the 2 flags and 120 points of side 1 second.
    struct Case {
        int32_t self;
        const char *num1, *num2, *name1, *point1, *point2;
    } cases[] = {
        {1, "2", "1", "824", "120/500", "80/500"},
        {2, "1", "2", "825", "80/500", "120/500"},
    };
    for (const auto& c : cases) {
        enterBattle(c.self);
        // The flag count comes first because it is what puts the panel on the view; the points are
        // then written on it.
        room->updataResouceFlagNum();
        room->resourceUpdata();
        EXPECT_EQ(plain("num1"), c.num1) << c.self;
        EXPECT_EQ(plain("num2"), c.num2) << c.self;
        EXPECT_EQ(plain("name1"), text(uint32_t(std::stoi(c.name1)))) << c.self;
        EXPECT_NE(plain("point1").find(c.point1), std::string::npos) << c.self << " " << plain("point1");
        EXPECT_NE(plain("point2").find(c.point2), std::string::npos) << c.self << " " << plain("point2");
        for (const char* own : {"num1", "name1", "point1"})
            EXPECT_NE(html(own).find("#00ff00"), std::string::npos) << own;
        for (const char* other : {"num2", "name2", "point2"})
            EXPECT_NE(html(other).find("#ff0000"), std::string::npos) << other;
        EXPECT_EQ(plain("titleText"), text(877));
    }
}

TEST_F(ResourceInfo, PanelShowsOnlyInTheStartedBattle) {
    enterBattle(1);
    // Everything but the start is in place, so the missing start alone keeps the panel away; the
    // same call after it brings the panel.
    roster->gameStart = false;
    room->updataResouceFlagNum();
    EXPECT_FALSE(onView(resources->viewComponent(), view())) << "before the start";
    roster->gameStart = true;
    room->updataResouceFlagNum();
    ASSERT_TRUE(onView(resources->viewComponent(), view()));
    // Checks that the goal of 500 is there, not the amount: "0/500" is also found within
    // "120/500".
    EXPECT_NE(plain("point1").find("0/500"), std::string::npos) << "the goal shows when the panel comes";
    const auto& v = resources->viewComponent();
    EXPECT_EQ(v->x(), std::trunc((STAGE_WIDTH - v->width()) / 2));
    EXPECT_EQ(v->y(), 0);
    enterTyped(1);
    EXPECT_FALSE(onView(resources->viewComponent(), view())) << "the clear takes it off";
    // The battle still counts as started in the roster, but room type 1 has no resource panel, so
    // the call must not bring it back.
    room->updataResouceFlagNum();
    EXPECT_FALSE(onView(resources->viewComponent(), view()));
}

TEST_F(ResourceInfo, FlagStateReplyRecountsTheFlags) {
    bind<R_UpdataFlagStateCmd>(PacketConst::FLAG_STATE_R);
    enterBattle(1);
    room->updataResouceFlagNum();
    // Room 903 passes from side 2 to side 1, and the counts go from 2 and 1 to 3 and 0. The reply
    // itself must redraw them; the test does not ask for it.
    reply(28963, PacketBytes().i32(903).i8(1));
    EXPECT_EQ(plain("num1"), "3");
    EXPECT_EQ(plain("num2"), "0");
}

// ---------------------------------------------------------------- the gathering info panel

TEST_F(RoomTimers, GatheringPanelTextsAndPlace) {
    const auto& v = gathering->viewComponent();
    EXPECT_EQ(v->x(), 0);
    EXPECT_EQ(v->y(), 155);
    const std::string desc = text(8116);
    EXPECT_EQ(gathering->descText()->htmlText().find('|'), std::string::npos) << "only the part before |";
    // Secures the check above it: the client text really contains the bar, so its absence from the
    // panel means that the text was cut there.
    EXPECT_NE(desc.find('|'), std::string::npos);
    EXPECT_FALSE(gathering->allowDrag) << "never dragged";
    ASSERT_TRUE(gathering->dragStrip());
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN);
    // The press is sent straight to the strip, so it arrives whatever may lie on top, and only
    // allowDrag can keep the drag from starting.
    gathering->dragStrip()->dispatchEvent(press);
    EXPECT_FALSE(gathering->dragging()) << "a press on the plate does not move the panel";
    ASSERT_TRUE(gathering->infoBtn());
    EXPECT_EQ(gathering->infoBtn()->currentFrame(), 2) << "starts unfolded";
}

TEST_F(RoomTimers, GatheringCountersWrittenBeforeThePanelShowWhenItIsBuilt) {
    // A fresh mediator whose counters arrive first.
    auto& f = rt::Facade::getInstance();
    // The name must be free before the new mediator is registered; the fixture's own one is
    // already bound and would not show the late case.
    f.removeMediator(ArmyJunkInfoMediator::NAME);
    auto late = std::make_shared<ArmyJunkInfoMediator>();
    f.registerMediator(late);
    junk->junkNum = 7;
    junk->armyNum = 3;
    junk->allNum = 25;
    junk->streakNum = 2;
    // There are no text fields yet, so this call must simply do nothing. The counters stay in the
    // proxy, and initUI() has to write them when it builds the panel.
    late->updateDisplay();  // nothing to write yet
    late->initUI(rt::createSkin("fbSceneSwf", ArmyJunkInfoMediator::SKIN));
    const auto line = [](uint32_t id, int n) {
        std::string t = text(id);
        // Puts the number in place of the four characters "{xx}". The text must contain them:
        // otherwise find() gives npos and replace() throws.
        return t.replace(t.find("{xx}"), 4, std::to_string(n));
    };
    EXPECT_EQ(late->junkNumText()->text(), line(8110, 7));
    EXPECT_EQ(late->armyNumText()->text(), line(8111, 3));
    EXPECT_EQ(late->allNumText()->text(), line(8112, 25));
    EXPECT_EQ(late->streakNumText()->text(), line(8113, 2));
}

TEST_F(RoomTimers, GatheringFoldTwiceGivesTheFirstLook) {
    // Folding changes three things together: the flag, the button frame (1 folded, 2 unfolded) and
    // the container's visibility. The second click must undo all of them.
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    gathering->infoBtn()->dispatchEvent(tap);
    EXPECT_TRUE(gathering->folded());
    EXPECT_EQ(gathering->infoBtn()->currentFrame(), 1);
    EXPECT_FALSE(gathering->containerSp->visible());
    gathering->infoBtn()->dispatchEvent(tap);
    EXPECT_FALSE(gathering->folded());
    EXPECT_EQ(gathering->infoBtn()->currentFrame(), 2);
    EXPECT_TRUE(gathering->containerSp->visible());
}

TEST_F(RoomTimers, GatheringPanelShowsInItsRoomOutsideFights) {
    enterTyped(16);
    EXPECT_TRUE(gathering->viewComponent()->visible());
    room->setInFight(true);
    // The test asks for the check itself after setting the fight flag, then clears the flag before
    // entering type 2, so that there only the room type can hide the panel.
    room->armyJunkInfoVisible();
    EXPECT_FALSE(gathering->viewComponent()->visible());
    room->setInFight(false);
    enterTyped(2);
    EXPECT_FALSE(gathering->viewComponent()->visible());
}

// ---------------------------------------------------------------- the right arrow

TEST_F(RoomTimers, RightArrowRunsThreePassesThenRestsTwoSeconds) {
    const auto& arrow = room->goMC();
    ASSERT_TRUE(arrow && room->goScript);
    ASSERT_EQ(arrow->totalFrames(), 32);
    room->setGoMcType(FbBaseSceneMediator::ARROW_RIGHT);
    arrow->gotoAndPlay(1);
    // Frames 2 to 31 three times: two jumps back from 31 to 2, then on to 32.
    const auto cycle = [&] {
        // A jump is a frame lower than the one before, so three passes count as 2. From frame 1 a
        // cycle takes about 91 steps; the limit of 500 only keeps an arrow that never rests from
        // looping forever.
        int jumps = 0, steps = 0, frame = arrow->currentFrame();
        while (!room->goScript->resting() && steps++ < 500) {
            arrow->advancePlayhead();
            if (arrow->currentFrame() < frame) ++jumps;
            frame = arrow->currentFrame();
        }
        return jumps;
    };
    EXPECT_EQ(cycle(), 2) << "three passes";
    EXPECT_EQ(arrow->currentFrame(), 32);
    EXPECT_FALSE(arrow->isPlaying()) << "the rest";
    EXPECT_EQ(room->goScript->passes(), 0);
    // One millisecond short of the two seconds the arrow must still rest, and the next one must
    // end the rest.
    advance(1999);
    EXPECT_TRUE(room->goScript->resting());
    advance(1);
    EXPECT_FALSE(room->goScript->resting());
    EXPECT_TRUE(arrow->isPlaying()) << "frame 2 again after 2 s";
    // This cycle starts at frame 2, not 1, and again gives two jumps, which shows that the pass
    // counter was set back to 0 for the rest.
    EXPECT_EQ(cycle(), 2) << "the cycle repeats";
    EXPECT_EQ(arrow->currentFrame(), 32);
}

TEST_F(RoomTimers, HiddenArrowDoesNotRestartAfterItsRest) {
    const auto& arrow = room->goMC();
    room->setGoMcType(FbBaseSceneMediator::ARROW_RIGHT);
    // Goes straight to the last frame, where the script starts its rest, so the three passes need
    // not be played.
    arrow->gotoAndPlay(32);
    ASSERT_TRUE(room->goScript->resting());
    // Hidden while the two-second timer is pending. When the time is up, the arrow must stay
    // stopped and not start playing unseen.
    room->setGoMcType("hide");
    advance(2000);
    EXPECT_FALSE(arrow->isPlaying());
}

}  // namespace
}  // namespace scenestest
