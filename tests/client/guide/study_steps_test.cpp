// The tutorial's step types as the step driver plays them (StudySteps), over
// the guides of fixtures/steps/config/youngguidecfg.xml: a case table per
// kind of type (what is sent, whether the step advances or waits, what the
// guide layer holds), the `next` rule of each kind, the double advances,
// the formation fill on the wire, and the tutorial's start and reward
// answers (ops 280, 278 and 276, read back byte for byte).
#include <functional>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/study/StudySteps.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/task/TaskProxy.h"
#include "GuideSteps.h"
#include "VO/GeneralVO.h"
#include "VO/task/TaskVO.h"
#include "WireFixture.h"
#include "rt/display/Sprite.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/InfoXmlUtild.h"

namespace hud {
namespace {

const std::string kStepsRoot = std::string(GAME_SOURCE_DIR) + "/tests/client/guide/fixtures/steps/";
// Ids of guides in the steps fixture. The filler is the neutral guide that play() puts a step on
// top of; the delay guides wait 1500 ms, and the two Next ones have a first step that also
// advances at once.
constexpr int32_t kFiller = 1, kDelay = 2, kDelayNext = 3, kOpenNext = 4;

// A screen of the tests' own with one button.
class StepsBoard : public rt::Mediator {
public:
    // Steps find this screen by the name in their mediator field, so the cases must pass this
    // constant.
    static constexpr const char* NAME = "StepsTestBoard";
    StepsBoard() : rt::Mediator(NAME, rt::make<rt::Sprite>()) {
        btn = rt::make<rt::Sprite>();
        btn->setName("btn");
        btn->graphics().beginFill(0x3366aa);
        btn->graphics().drawRect(0, 0, 40, 30);
        btn->graphics().endFill();
        btn->setPosition(100, 100);
        dynamic_cast<rt::Sprite*>(viewComponent().get())->addChild(btn);
        // A step's target is looked up under this exposed name. The cases that need a missing
        // target use a name that is not exposed.
        expose("btn", btn);
    }
    std::shared_ptr<rt::Sprite> btn;
};

// Sets just the id and the seat, the two values the formation and drag steps are tested on.
GeneralVOPtr general(int32_t id, uint32_t seat) {
    auto g = std::make_shared<GeneralVO>();
    g->id = id;
    g->seatID = seat;
    return g;
}

// Runs the real step driver against a sequencer. A test plays a step with play(), then reads three
// things: the logged notifications, the sequencer's index and wait flag, and the blocker the
// driver holds.
class Steps : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        auto& f = rt::Facade::getInstance();
        study = rt::find<StudyMediator>();
        ASSERT_TRUE(study);
        study->init();
        board = std::make_shared<StepsBoard>();
        f.registerMediator(board);
        layers->boardContainer->addChild(board->viewComponent());
        // What the steps ask of other features is read, not run.
        for (const std::string& name :
             {std::string(EventConst::SHOW_UI.name), std::string(EventConst::SHOW_TALK.name),
              std::string(EventConst::SELF_OPEN_LV.name), std::string(EventConst::OPEN_SECRETARY_OPENUI_CMD.name),
              std::string(LoadBarNotes::QUEUE_LOAD.name), std::string(EventConst::SHOW_FIGHTENDONFIELD.name),
              std::string(EventConst::BEIGIN_MEET_MORVANE_EVENT.name)})
            f.removeCommand(name);
        // Logs notifications by name, in order. Removing the commands above does not silence them
        // here, since this mediator registers its own interest. A notification missing from this
        // list goes unseen by sent().
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_UI.name, EventConst::HIDE_UI.name, EventConst::SHOW_MASK.name,
                                     EventConst::HIDE_MASK.name, EventConst::REMOVE_ALLBOARD.name,
                                     EventConst::SHOW_SCREEN_MOVIE_FONT.name, EventConst::HIDE_SCREEN_MOVIE_FONT.name,
                                     EventConst::SHOW_FIGHTENDONFIELD.name, EventConst::SYSTEM_MESSAGE_ADD.name,
                                     EventConst::SELF_OPEN_LV.name, EventConst::OPEN_SECRETARY_OPENUI_CMD.name,
                                     EventConst::TASK_AUTO_CHECK.name, EventConst::NEXT_MAP_SYSTEM_NEXT.name,
                                     EventConst::BEIGIN_MEET_MORVANE_EVENT.name, LoadBarNotes::QUEUE_LOAD.name},
            "StepsTestNotes");
        f.registerMediator(notes);
        XmlConvertTool::setResourceRoot(kStepsRoot);
        requests();
    }
    // Plays the step on top of the filler guide, from index 0.
    void play(const YoungGuideVOPtr& s, int32_t guideId = kFiller) {
        // Starting the filler sets the guide id and index 0, but it also plays the filler's own
        // step. The stop and the clearing therefore come after it, so that what a test reads
        // afterwards stems from the step under test.
        guide()->startStudyGuide(guideId);
        guide()->stop();
        study->clear();
        notes->notes.clear();
        requests();
        guide()->addStep(s);  // the current step, as a played one is
        // Handed straight to the driver, without the sequencer's DO_STUDY. The step was inserted
        // at index 0 first, so an advance goes on to the filler's step at index 1.
        study->startStep1(s);
    }
    static YoungGuideVOPtr step(int32_t type, const std::function<void(YoungGuideVO&)>& fill = {}) {
        return testsupport::guideStep(type, fill);
    }
    std::vector<std::string> sent() const { return notes->order(); }
    // The index serves as the count of advances because play() and a fresh start both leave it at
    // 0.
    int32_t advances() const { return guide()->taskStep(); }

    std::shared_ptr<StudyMediator> study;
    std::shared_ptr<StepsBoard> board;
    std::shared_ptr<NoteLog> notes;
};

TEST_F(Steps, EveryKindFollowsItsNextRule) {
    using Next = StudySteps::Next;
    using Ran = StudySteps::Ran;
    struct Case {
        Next next;
        Ran ran;
        bool looks;
    };
    // The last column says whether the step's next flag is consulted. Yes does so after acting and
    // after waiting, but not when the step was handed over; Ready does so only if the step acted;
    // No ignores the flag in both cases listed.
    for (const Case& c :
         {Case{Next::Yes, Ran::Acted, true}, Case{Next::Yes, Ran::Waited, true},
          Case{Next::Yes, Ran::HandedOver, false}, Case{Next::Ready, Ran::Acted, true},
          Case{Next::Ready, Ran::Waited, false}, Case{Next::No, Ran::Acted, false}, Case{Next::No, Ran::Waited, false}})
        EXPECT_EQ(StudySteps::looksAtNext(c.next, c.ran), c.looks) << int(c.next) << " " << int(c.ran);
    // The rules of the table, a few of each.
    for (auto [type, next] : {std::pair{0, Next::Yes},
                              {2, Next::Ready},
                              {12, Next::No},
                              {10, Next::No},
                              {21, Next::Ready},
                              {24, Next::Yes},
                              {64, Next::No},
                              {61, Next::No},
                              {3, Next::Ready}}) {
        // Asserted because the next line dereferences the row, and a type without a row gives
        // null.
        ASSERT_TRUE(StudySteps::row(type)) << type;
        EXPECT_EQ(StudySteps::row(type)->next, next) << type;
    }
    EXPECT_EQ(StudySteps::row(80), nullptr);
    // Text that is not a number counts as 0, and a sign is kept. Steps 57 and 65 read their dir
    // this way, so "down" behaves as "0" there.
    EXPECT_EQ(StudySteps::number("down"), 0);
    EXPECT_EQ(StudySteps::number("2"), 2);
    EXPECT_EQ(StudySteps::number("-3"), -3);
}

TEST_F(Steps, CommandsSendTheirNotificationsAndAdvanceWithNext) {
    struct Case {
        const char* name;
        YoungGuideVOPtr step;
        std::vector<std::string> notes;
    };
    // The expected strings are the notifications' own names, which can differ from the constants:
    // SYSTEM_MESSAGE_ADD goes out as FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD. Type 80 has no row and sends
    // nothing, yet its next flag is still followed.
    const std::vector<Case> cases = {
        {"1 with a text", step(1, [](YoungGuideVO& s) { s.desc = "第一章"; }), {"SHOW_SCREEN_MOVIE_FONT"}},
        {"1 without", step(1), {"HIDE_SCREEN_MOVIE_FONT"}},
        {"13 the gate map", step(13), {"SHOW_UI"}},
        {"17 hides its screen", step(17, [](YoungGuideVO& s) { s.mediator = "MapGateMediator"; }), {"HIDE_UI"}},
        {"36 every board", step(36), {"REMOVE_ALLBOARD"}},
        {"38 the fight end", step(38), {"SHOW_MASK", "SHOW_FIGHTENDONFIELD"}},
        {"100 the fight end board", step(100), {"SHOW_UI"}},
        {"46 a floating line", step(46, [](YoungGuideVO& s) { s.desc = "出发"; }), {"FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"}},
        {"57 the default", step(57), {"TASK_AUTO_CHECK"}},
        {"63 a link", step(63, [](YoungGuideVO& s) { s.openIndex = 12; }), {"OPEN_SECRETARY_OPENUI_CMD"}},
        {"101 the next hint", step(101), {"NEXT_MAP_SYSTEM_NEXT"}},
        {"23 the scientist", step(23), {"BEIGIN_MEET_MORVANE_EVENT"}},
        {"24 a feature", step(24, [](YoungGuideVO& s) { s.openIndex = 15; }), {"SELF_OPEN_LV"}},
        {"7 nothing", step(7), {}},
        {"58 nothing", step(58), {}},
        {"80 is not in the table", step(80), {}},
        {"52 the rank highlight does nothing", step(52), {}},
        {"14 with no general list", step(14, [](YoungGuideVO& s) { s.target = "1"; }), {}},
    };
    for (bool next : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (next ? ", next" : ""));
            // The step objects are shared by both passes, so the flag has to be written each time.
            c.step->next = next;
            play(c.step);
            // The whole list is compared, so an extra or reordered notification fails: type 38
            // must send SHOW_MASK first. Both passes expect the same list, so whatever the advance
            // plays next must log nothing.
            EXPECT_EQ(sent(), c.notes);
            EXPECT_EQ(advances(), next ? 1 : 0);
            EXPECT_FALSE(guide()->waiting());
            EXPECT_TRUE(requests().empty());
        }
    }
}

TEST_F(Steps, CommandBodiesAreThoseOfTheirReceivers) {
    play(step(1, [](YoungGuideVO& s) { s.desc = "第一章"; }));
    const auto* font = notes->first("SHOW_SCREEN_MOVIE_FONT")->body(EventConst::SHOW_SCREEN_MOVIE_FONT);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->body, "第一章");
    EXPECT_EQ(font->showType, 1);
    // 16768512 is 0xFFDE00 in decimal.
    EXPECT_EQ(font->fontColor, 16768512u);

    play(step(13));
    const auto* map = notes->first("SHOW_UI")->body(EventConst::SHOW_UI);
    ASSERT_TRUE(map);
    // Compared by address: the body must point at the shared constant itself, not at an equal
    // copy.
    EXPECT_EQ(map->uiConst, &GameConst::MAP_GATE_CONST);
    // The optional must hold an explicit false, which differs from being left unset; the same goes
    // for the x of 0 below.
    EXPECT_EQ(map->autoRemove, std::optional<bool>(false));
    EXPECT_EQ(map->x, std::optional<double>(0));

    for (auto [dir, mode] : {std::pair{"down", 1}, {"0", 1}, {"2", 2}}) {
        // The dir is copied into a new capture because C++17 does not let a lambda capture a
        // structured binding by name. "down" and "0" both read as 0 and give mode 1, while "2"
        // gives mode 2.
        play(step(57, [d = dir](YoungGuideVO& s) { s.dir = d; }));
        EXPECT_EQ(*notes->first("TASK_AUTO_CHECK")->body(EventConst::TASK_AUTO_CHECK), mode) << dir;
    }

    play(step(63, [](YoungGuideVO& s) { s.openIndex = 12; }));
    EXPECT_EQ(*notes->first("OPEN_SECRETARY_OPENUI_CMD")->body(EventConst::OPEN_SECRETARY_OPENUI_CMD),
              (OpenUiLink{2, 12}));

    play(step(24, [](YoungGuideVO& s) { s.openIndex = 15; }));
    const auto* open = notes->first("SELF_OPEN_LV")->body(EventConst::SELF_OPEN_LV);
    ASSERT_TRUE(open && open->fun);
    EXPECT_EQ(open->openIndex, 15);
    // The step's next flag is unset, so index 1 can come only from this callback.
    open->fun();
    EXPECT_EQ(advances(), 1) << "the presentation's end advances";
}

TEST_F(Steps, StepsThatAlsoEndLaterAdvanceTwiceWithNext) {
    struct Case {
        int32_t guide;
        int32_t atOnce, later;
    };
    // Without next, the index stays 0 until 1500 ms have passed and then becomes 1. With next it
    // is 1 at once, and the delay still runs on and makes it 2.
    for (const Case& c : {Case{kDelay, 0, 1}, Case{kDelayNext, 1, 2}}) {
        SCOPED_TRACE(c.guide);
        // Started through the sequencer instead of play(), so the steps come from the fixture and
        // run as in a real guide.
        guide()->startStudyGuide(c.guide);
        EXPECT_EQ(advances(), c.atOnce);
        advance(1499);
        EXPECT_EQ(advances(), c.atOnce);
        advance(1);
        EXPECT_EQ(advances(), c.later) << "the delay's end";
    }
    // The feature's presentation: at once, and at its end.
    guide()->startStudyGuide(kOpenNext);
    EXPECT_EQ(advances(), 1);
    // The log is not cleared between guides here, so the newest entry is taken.
    notes->named("SELF_OPEN_LV").back()->body(EventConst::SELF_OPEN_LV)->fun();
    EXPECT_EQ(advances(), 2);
    // A late end of a guide that has been replaced leaves the new one alone.
    guide()->startStudyGuide(kDelay);
    guide()->startStudyGuide(kFiller);
    // Well past the 1500 ms of the replaced guide. A late end still counts after its own guide has
    // moved on a step, as above, but not once another guide has started.
    advance(2000);
    EXPECT_EQ(advances(), 0);
}

TEST_F(Steps, HighlightsWaitUntilTheirTargetShows) {
    struct Case {
        const char* name;
        YoungGuideVOPtr step;
        StudyMediator::Blocker blocker;
        // True if the step cannot find what it points at and asks the sequencer to replay it.
        bool waits;
    };
    // Sets next on the step, so a found and a missing target differ in whether that flag is looked
    // at.
    auto on = [](int32_t type, const char* target, bool mask = true) {
        return step(type, [=](YoungGuideVO& s) {
            s.mediator = StepsBoard::NAME;
            s.target = target;
            s.isMask = mask;
            s.next = true;
        });
    };
    // A waiting step does not always leave the screen free: types 49 and 11 hold the full blocker
    // while they wait, the other waiting cases hold none.
    const std::vector<Case> cases = {
        {"0 masked", on(0, "btn"), StudyMediator::Blocker::Common, false},
        {"0 missing", on(0, "nothing"), StudyMediator::Blocker::None, true},
        {"15 point", on(15, "btn"), StudyMediator::Blocker::Point, false},
        {"16 point, missing", on(16, "nothing"), StudyMediator::Blocker::None, true},
        {"47 dimmed point", on(47, "btn"), StudyMediator::Blocker::DimmedPoint, false},
        {"45 tolerant", on(45, "btn"), StudyMediator::Blocker::Common, false},
        {"19 reward", step(19, [](YoungGuideVO& s) { s.next = true; }), StudyMediator::Blocker::Dimmed, false},
        {"12 a bag item the bag does not show", on(12, "100001"), StudyMediator::Blocker::None, true},
        {"49 no mining game", on(49, ""), StudyMediator::Blocker::Full, true},
        {"56 no alert", on(56, ""), StudyMediator::Blocker::None, true},
        {"11 a screen not shown", step(11, [](YoungGuideVO& s) { s.mediator = "MapGateMediator"; }),
         StudyMediator::Blocker::Full, true},
        {"53 no world map", step(53), StudyMediator::Blocker::None, true},
        {"50 no character board", step(50), StudyMediator::Blocker::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.step);
        EXPECT_EQ(study->blocker(), c.blocker);
        const auto* r = StudySteps::row(c.step->type);
        ASSERT_TRUE(r);
        // Traced for type 0 with a missing target: its row is Yes, so it advances although it
        // asked to wait, and the advance cancels the wait. Type 16 does not advance and stays
        // waiting. The cases for 11, 53 and 50 leave next unset, so they must not advance either.
        const bool looks = r->next == StudySteps::Next::Yes || (r->next == StudySteps::Next::Ready && !c.waits);
        EXPECT_EQ(advances(), looks ? 1 : 0) << "next set";
        // An advance stops the wait it follows.
        EXPECT_EQ(guide()->waiting(), c.waits && !looks);
    }
    // Type 11 advances by itself once its screen shows.
    play(step(11, [](YoungGuideVO& s) { s.mediator = StepsBoard::NAME; }));
    // next is unset here, so the advance comes from the type itself, and the full blocker of the
    // waiting case is not up.
    EXPECT_EQ(advances(), 1);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
}

TEST_F(Steps, TaskStateComparesTheDirAsANumber) {
    auto tasks = rt::find<TaskProxy>();
    ASSERT_TRUE(tasks);
    auto task = std::make_shared<TaskVO>();
    task->id = 100001;
    // The proxy must hold this same object, because the loop changes its state afterwards and
    // expects the step to see it.
    tasks->addTask(task);
    struct Case {
        const char* dir;
        int32_t state;
        bool advances;
    };
    // "2" matches state 2 alone. "down" reads as 0, so it matches state 0 and waits on state 2.
    for (const Case& c : {Case{"2", 2, true}, Case{"2", 0, false}, Case{"down", 0, true}, Case{"down", 2, false}}) {
        SCOPED_TRACE(std::string(c.dir) + " " + std::to_string(c.state));
        task->state = c.state;
        play(step(65, [&](YoungGuideVO& s) {
            // The step carries task ids as text; this one has to match the integer id 100001 set
            // above.
            s.taskID = {"100001"};
            s.dir = c.dir;
            s.next = true;
        }));
        EXPECT_EQ(advances(), c.advances ? 1 : 0) << "once at most: next is not looked at";
        EXPECT_EQ(guide()->waiting(), !c.advances);
    }
}

// Seat 7 is where a general waits for a place. The request, op 261, carries the general's id and
// the seat counted from 1.
TEST_F(Steps, FormationFillSeatsTheWaitingGeneralInTheLowestFreeSeat) {
    auto generals = rt::find<GeneralInfosProxy>();
    ASSERT_TRUE(generals);
    struct Case {
        const char* name;
        std::vector<uint32_t> seats;  // of generals 1001, 1002, ...
        std::vector<Sent> wire;
    };
    // First case: general 1004 waits, seats 0, 1 and 3 are taken, so seat 2 is the lowest free one
    // and goes out as 3. Second case: seat 0 goes out as 1. With nobody waiting, or with seats 0
    // to 6 full, nothing is sent.
    const std::vector<Case> cases = {
        {"seats 0, 1 and 3 taken", {0, 1, 3, 7}, {{261, Fields().intv(1004).intv(3)}}},
        {"seat 0 free", {7, 1}, {{261, Fields().intv(1001).intv(1)}}},
        {"nobody waits in seat 7", {0, 1, 3}, {}},
        {"no free seat", {0, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInfosProxy::GeneralList list;
        // Ids follow the position in the list, so the fourth seat belongs to general 1004.
        for (size_t i = 0; i < c.seats.size(); ++i) list.push_back(general(1001 + int32_t(i), c.seats[i]));
        generals->setGeneralArr(list);
        play(step(64, [](YoungGuideVO& s) { s.next = true; }));
        EXPECT_EQ(requests(), c.wire);
        // The step advances even when it had nothing to send, so a full or fully seated formation
        // cannot hold the guide.
        EXPECT_EQ(advances(), 1) << "advances once, whatever next says";
    }
}

TEST_F(Steps, TheHometownDragWithTwoGeneralsShowsNothingAndDoesNotWait) {
    auto generals = rt::find<GeneralInfosProxy>();
    auto drag = [](YoungGuideVO& s) {
        s.mediator = StepsBoard::NAME;
        s.target = "btn";
        s.isMask = true;
    };
    // The special case goes by the team list, not by the general list the formation fill reads.
    // Two entries switch the drag off.
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{general(1, 0), general(2, 1)});
    play(step(99,
              [&](YoungGuideVO& s) {
                  drag(s);
                  s.next = true;
              }),
         StudyMediator::HOMETOWN_GUIDE);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
    EXPECT_FALSE(guide()->waiting());
    EXPECT_EQ(advances(), 0) << "next is not looked at";
    // Three generals and a hometown board without its skin: a wait is asked
    // for and the step is drawn all the same.
    generals->setTeamGeneralArr(GeneralInfosProxy::GeneralList{general(1, 0), general(2, 1), general(3, 2)});
    // next is unset in this part, so the wait is not cancelled by an advance and can be observed
    // next to the blocker.
    play(step(99, drag), StudyMediator::HOMETOWN_GUIDE);
    EXPECT_TRUE(guide()->waiting());
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);
    // Outside guide 20011 it is the common step.
    play(step(99, drag));
    EXPECT_FALSE(guide()->waiting());
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Common);
}

TEST_F(Steps, MapArrowsAndTheEffectClipUseTheStepClipContainer) {
    study->container->addChild(rt::make<rt::Sprite>());
    study->container->addChild(rt::make<rt::Sprite>());
    play(step(6, [](YoungGuideVO& s) {
        s.visible = false;
        s.next = true;
    }));
    EXPECT_EQ(study->container->numChildren(), 0) << "every clip goes";
    EXPECT_EQ(advances(), 1);

    // The effect clip loads its library behind the load bar first.
    play(step(8, [](YoungGuideVO& s) { s.target = "noSuchEffectSwf"; }));
    const auto* load = notes->first(LoadBarNotes::QUEUE_LOAD.name);
    ASSERT_TRUE(load);
    const auto* body = load->body(LoadBarNotes::QUEUE_LOAD);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->queue, std::vector<std::string>{"noSuchEffectSwf"});
    EXPECT_EQ(body->descID, std::optional<uint32_t>(87));
    // next is unset and the step holds the guide until the load reports back.
    EXPECT_EQ(advances(), 0);
    // The load command was removed in the set-up, so nothing is really loaded and the test plays
    // the load bar's part by calling back.
    body->func();  // loaded, but the library has no such clip
    EXPECT_EQ(advances(), 1) << "a missing clip does not hold the guide";
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None);
}

// ---------------------------------------------------------------- start and follow-ups

TEST_F(Steps, StartGuideAsksOnceAndTheAnswersStartTheirGuides) {
    rt::Facade::getInstance().send(PacketConst::START_GUIDE_S);
    // The start request is op 280 with an empty body.
    EXPECT_EQ(requests(), (std::vector<Sent>{{280, {}}}));

    auto generals = rt::find<GeneralInfosProxy>();
    auto field = rt::find<FieldMediator>();
    struct Case {
        const char* name;
        uint16_t op;
        int32_t value;
        bool seatedInOne;
        int32_t guideAfter;  // kFiller: nothing started
        bool moves, message;
    };
    // Answer 278 names a guide to start, but 9 is passed over when a general sits in seat 1, and
    // the player may move instead. Answer 276 carries a code: 1 starts guide 15, allows movement
    // and shows a message; 3 starts guide 18; 2 starts nothing.
    const std::vector<Case> cases = {
        {"guide 9, a general in seat 1", 278, 9, true, kFiller, true, false},
        {"guide 9, nobody in seat 1", 278, 9, false, 9, false, false},
        {"guide 18", 278, 18, true, 18, false, false},
        {"reward code 1", 276, 1, false, 15, true, true},
        {"reward code 3", 276, 3, false, 18, false, false},
        {"reward code 2", 276, 2, false, kFiller, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarted for each case, so a current id equal to the filler's means that the answer
        // started nothing.
        guide()->startStudyGuide(kFiller);
        // Seat 0 is taken in all cases, which shows that seat 1 decides and not merely having a
        // general seated.
        generals->setGeneralArr(GeneralInfosProxy::GeneralList{general(1001, 0), general(1002, c.seatedInOne ? 1 : 4)});
        // Set to false first, so that a true afterwards must come from the answer. The field
        // mediator is optional here, and its checks are skipped without it.
        if (field) field->setAllowMove(false);
        notes->notes.clear();
        reply(c.op, Fields().intv(c.value));
        EXPECT_EQ(guide()->currentGuideID(), c.guideAfter);
        if (field) {
            EXPECT_EQ(field->allowMove, c.moves);
        }
        EXPECT_EQ(notes->count("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD"), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(*notes->first("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD")->body(EventConst::SYSTEM_MESSAGE_ADD),
                      InfoXmlUtild::getClientInfo(4402));
            // Keeps the comparison above from passing on two empty texts.
            EXPECT_FALSE(InfoXmlUtild::getClientInfo(4402).empty());
        }
        EXPECT_TRUE(requests().empty()) << "the answers ask nothing back";
    }
    // A short answer changes nothing.
    guide()->startStudyGuide(kFiller);
    // One byte, less than the int this answer carries. If it were taken as 9, guide 9 would start,
    // because the last case left nobody in seat 1.
    reply(278, nettest::Bytes{0x09});
    EXPECT_EQ(guide()->currentGuideID(), kFiller);
}

}  // namespace
}  // namespace hud
