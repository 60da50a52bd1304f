// The tutorial's condition and scene steps on the city and the field (rows
// of StudySteps): the scene waits with their full blocker and ids, the walk
// arrow and its walk, the HUD and scene switches, the field's own steps,
// and the arrow beside a tapped figure. The steps are played on top of a
// guide of steps the driver leaves alone (fixtures/steps), whose index
// counts the advances.
#include <functional>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/StudyMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GuideSteps.h"
#include "ScenesFixture.h"
#include "VO/CityVO.h"
#include "VO/FieldVO.h"
#include "VO/GeneralVO.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/XmlConvertTool.h"
#include "view/guide/GuideArrowComponent.h"
#include "view/newScene/Role.h"

namespace scenestest {
namespace {

// Holds the filler guide. The trailing slash matters, as the path goes to setResourceRoot as a
// root prefix, the same form as kResRoot.
const std::string kSteps = std::string(GAME_SOURCE_DIR) + "/tests/client/guide/fixtures/steps/";
const std::string kResRoot = std::string(GAME_SOURCE_DIR) + "/res/";

// Each test hands one step straight to the mediator and reads the outcome from the guide proxy,
// the blocker, the arrows and the recorded notes.
class SceneSteps : public ScenesTest {
protected:
    // The base SetUp runs first because the layer needs its stage. The proxy and the mediator are
    // registered, and the mediator has its layer, before init() runs.
    void SetUp() override {
        ScenesTest::SetUp();
        auto& f = rt::Facade::getInstance();
        f.registerProxy(guide = std::make_shared<TaskGuideProxy>());
        f.registerMediator(study = std::make_shared<StudyMediator>());
        layer = rt::make<rt::Sprite>();
        stage->addChild(layer);
        study->setComponent(layer);
        study->init();
    }
    // Plays the step as the current step of the filler guide.
    void play(const YoungGuideVOPtr& s) {
        // The root points at the fixtures only while the filler guide starts. It goes back before
        // the step is played, so that what the step loads comes from the game's own resources.
        XmlConvertTool::setResourceRoot(kSteps);
        guide->startStudyGuide(1);
        XmlConvertTool::setResourceRoot(kResRoot);
        guide->stop();
        guide->addStep(s);
        // Cleared after the guide has started, so count() sees only the notes this step sends and
        // not those of the start or of an earlier play().
        recorder->notes.clear();
        study->startStep1(s);
    }
    static YoungGuideVOPtr step(int32_t type, const std::function<void(YoungGuideVO&)>& fill = {}) {
        return testsupport::guideStep(type, fill);
    }
    // Each play() starts the filler guide again at index 0, so the value is the number of advances
    // since that play().
    int32_t advances() const { return guide->taskStep(); }
    size_t count(const char* name) const { return recorder->named(name).size(); }

    std::shared_ptr<TaskGuideProxy> guide;
    std::shared_ptr<StudyMediator> study;
    std::shared_ptr<rt::Sprite> layer;
};

TEST_F(SceneSteps, SceneWaitsBlockUntilTheirSceneIsReadyWithItsId) {
    // noteID is the scene id the step asks for, with 0 accepting any. shownId is the id given to
    // the scene entered, and advances tells whether the two let the step through.
    struct Case {
        const char* name;
        int32_t type;
        uint32_t noteID;
        bool inField, inCity;
        uint32_t shownId;
        bool advances;
    };
    // Types 10, 39 and 51 wait for a field, a city and a room. In "10, another field" the step
    // asks for 101011208 while field 5 shows, so the index stays 0 and the full blocker stays up.
    // Type 51 has only a blocked row: a field is no room.
    const std::vector<Case> cases = {
        {"10, no field", 10, 0, false, false, 0, false},
        {"10, any field", 10, 0, true, false, 5, true},
        {"10, another field", 10, 101011208, true, false, 5, false},
        {"10, that field", 10, 101011208, true, false, 101011208, true},
        {"39, no city", 39, 0, false, false, 0, false},
        {"39, any city", 39, 0, false, true, 7, true},
        {"39, another city", 39, 101011101, false, true, 7, false},
        {"39, that city", 39, 101011101, false, true, 101011101, true},
        {"51, no room", 51, 0, true, false, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both scenes are emptied, or a row would inherit the scene entered by the row before it.
        field->clear();
        city->clear();
        if (c.inField) {
            enterField();
            auto vo = std::make_shared<FieldVO>();
            vo->id = c.shownId;
            field->setFieldVo(vo);
        }
        if (c.inCity) {
            enterCity();
            city->cityVo = std::make_shared<CityVO>();
            city->cityVo->id = int32_t(c.shownId);
        }
        play(step(c.type, [&](YoungGuideVO& s) {
            s.noteID = c.noteID;
            // Were it looked at, a blocked row would show an advance and a ready row two.
            s.next = true;  // never looked at
        }));
        EXPECT_EQ(advances(), c.advances ? 1 : 0);
        EXPECT_EQ(guide->waiting(), !c.advances);
        EXPECT_EQ(study->blocker(), c.advances ? StudyMediator::Blocker::None : StudyMediator::Blocker::Full);
    }
}

TEST_F(SceneSteps, TheWalkArrowWaitsForTheFieldThenItsTapWalksAndCompletes) {
    auto walk = step(2, [](YoungGuideVO& s) {
        s.x = 600;
        s.y = 300;
        s.desc = "向前推进";
        s.next = true;
    });
    play(walk);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Full);
    EXPECT_TRUE(guide->waiting());
    EXPECT_EQ(advances(), 0) << "a waiting walk arrow does not look at next";

    // The same step is played again, now with a field to walk in. play() has set the index back to
    // 0, so the 1 below comes from this second run alone.
    enterField();
    play(walk);
    ASSERT_TRUE(study->moveArrow);
    EXPECT_EQ(study->moveArrow->parent(), study->container.get());
    EXPECT_EQ(study->moveArrow->x(), 600);
    EXPECT_EQ(advances(), 1) << "ready: next advances";
    // Back to 0, so that the advance made by the tap is not mixed up with the one that next has
    // just made.
    guide->setTaskStep(0);
    rt::MouseEvent tap(rt::MouseEvent::CLICK, true, 200, 150);
    study->moveArrow->dispatchEvent(tap);
    ASSERT_EQ(count("CHAT_BORDER_CLICK_EVENT"), 1u);
    EXPECT_EQ(advances(), 1) << "the tap completes the step";
    EXPECT_EQ(study->container->numChildren(), 0);
}

TEST_F(SceneSteps, SwitchesReachTheHudAndTheCurrentScene) {
    enterField();
    play(step(25, [](YoungGuideVO& s) {
        s.visible = false;
        s.next = true;
    }));
    EXPECT_EQ(count("HIDE_MAINUI"), 1u);
    EXPECT_EQ(advances(), 1);
    // play() has dropped the earlier notes, so one SHOW_MAINUI here belongs to this step.
    play(step(25, [](YoungGuideVO& s) { s.visible = true; }));
    EXPECT_EQ(count("SHOW_MAINUI"), 1u);

    play(step(71, [](YoungGuideVO& s) { s.visible = false; }));
    EXPECT_FALSE(field->allowMove);
    // Switching back on shows that the flag follows the step's visible value both ways.
    play(step(71, [](YoungGuideVO& s) { s.visible = true; }));
    EXPECT_TRUE(field->allowMove);

    play(step(29, [](YoungGuideVO& s) {
        s.isMask = true;
        s.x = 500;
        s.y = 300;
    }));
    EXPECT_EQ(count("SHOW_MASK"), 1u) << "the mask while the commander walks";
}

TEST_F(SceneSteps, ATappedFigureGetsTheArrowBesideIt) {
    enterCity();
    auto record = std::make_shared<GeneralVO>();
    // The step below finds the figure by this index, so the two strings must stay equal.
    record->index = "guideScout";
    auto scout = city->addRoleToScene(record, "NPC_20006", 700, 400);
    ASSERT_TRUE(scout);
    play(step(35, [](YoungGuideVO& s) {
        s.index = "guideScout";
        s.desc = "点击侦察兵";
        s.dir = "down";
    }));
    ASSERT_TRUE(study->guideArrow);
    EXPECT_TRUE(study->guideArrow->visible());
    // Sharing the figure's parent puts the arrow in the same coordinate space as the figure.
    EXPECT_EQ(study->guideArrow->parent(), scout->parent());
    EXPECT_EQ(advances(), 0) << "the tap and the walk end the step";
}

TEST_F(SceneSteps, AGateMarkerStateKeepsItsFullBlockerUntilTheNextStepClearsIt) {
    gateMap->initUI(rt::createSkin(MapGateMediator::LIBRARY, "mapGateSkin"));
    stage->addChild(gateMap->viewComponent());
    gateMap->changePage(1, 1);
    uint32_t gate = 0;
    // Takes the lowest id from 1 to 10 that has a note on the page shown. If none has, gate stays
    // 0 and the assertion ends the test before the note is used.
    for (uint32_t id = 1; id <= 10 && !gate; ++id)
        if (gateMap->getNoteComponentByID(id)) gate = id;
    ASSERT_NE(gate, 0u) << "a gate on the map's first page";
    auto note = gateMap->getNoteComponentByID(gate);

    // Unlike the scene waits, which drop their blocker when they advance, this step advances
    // through next and still leaves the blocker up.
    play(step(3, [&](YoungGuideVO& s) {
        s.noteID = gate;
        s.visible = true;
        s.isFlick = true;
        s.next = true;
    }));
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Full);
    EXPECT_TRUE(note->visible());
    EXPECT_EQ(study->flickArr, std::vector<std::shared_ptr<rt::DisplayObject>>{note});
    EXPECT_EQ(advances(), 1);
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::Full) << "the step after it does not clear it";

    // visible and isFlick keep their defaults here, so the same note is hidden, leaves the flicker
    // list and gets its filter.
    play(step(3, [&](YoungGuideVO& s) { s.noteID = gate; }));
    EXPECT_EQ(study->blocker(), StudyMediator::Blocker::None) << "the next marker step clears it";
    EXPECT_FALSE(note->visible());
    EXPECT_TRUE(study->flickArr.empty());
    EXPECT_EQ(note->filters().size(), 1u) << "the grey-black filter";

    play(step(3, [](YoungGuideVO& s) { s.noteID = 999999; }));
    EXPECT_TRUE(guide->waiting()) << "no such marker: wait";
}

}  // namespace
}  // namespace scenestest
