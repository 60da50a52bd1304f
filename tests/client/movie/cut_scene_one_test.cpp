// The first intro cut-scene's scripted fight: its two fighters over the
// catalogue's values, its three actions and what they leave of each side,
// the power values and the seat positions.
#include <gtest/gtest.h>

#include <map>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/GuideBodies.h"
#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Mediator/CG/CG1Fight.h"
#include "GameMvc/Mediator/CG/CG1Mediator.h"
#include "GameMvc/Mediator/fight/FightMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "HudFixture.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/SkillVO.h"
#include "VO/TalkVO.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/SoundTool.h"
#include "view/guide/GuideArrowComponent.h"
#include "xmlUtils/CGXmlUtil.h"

namespace hud {
namespace {

// Checks the fight as data, without showing a screen: the effects of the three actions are added
// up by side and compared with the fighters' starting values.
TEST_F(HudTest, TheFirstCutScenesFixedFight) {
    const auto fighters = CG1Fight::fighters(10101);
    ASSERT_EQ(fighters.size(), 2u);
    struct Expect {
        uint32_t id;
        const char* index;
        int32_t hp;
        const char* dir;
    } expected[] = {{10101, "l", 2796, "L"}, {CG1Fight::ENEMY_ID, "r", 50, "R"}};
    // The order matters as well as the values: the general comes first, on the left, and the enemy
    // second, on the right.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].index);
        const auto& f = fighters[i];
        EXPECT_EQ(uint32_t(coreOf(*f).id), expected[i].id);
        EXPECT_EQ(coreOf(*f).index2, expected[i].index);
        EXPECT_EQ(coreOf(*f).name, "");
        EXPECT_EQ(coreOf(*f).lv, 1u);
        EXPECT_EQ(fightOf(*f).currentHP, expected[i].hp);
        EXPECT_EQ(fightOf(*f).maxHP, expected[i].hp);
        EXPECT_EQ(placeOf(*f).seatID, 1u);
        EXPECT_EQ(fightOf(*f).currentAngry, 0);
        EXPECT_EQ(fightOf(*f).maxAngry, 100);
        EXPECT_EQ(placeOf(*f).dir, expected[i].dir);
    }
    EXPECT_EQ(CG1Fight::fighters(999).size(), 1u) << "a general the catalogue lacks is left out";

    // The general's own skill, looked up again in the skill catalogue.
    fightOf(*fighters[0]).skill = std::make_shared<SkillVO>();
    // The skill gets an id and nothing else, so the name checked further down can come only from
    // the catalogue.
    fightOf(*fighters[0]).skill->id = 301;
    const auto actions = CG1Fight::actions(fighters[0]);
    ASSERT_EQ(actions.size(), 3u);
    // Effect points are signed changes, so the totals start at each side's opening HP and anger
    // and the effects are added on.
    std::map<std::string, int32_t> hp{{"l", 2796}, {"r", 50}}, anger{{"l", 0}, {"r", 0}};
    bool rightDied = false;
    for (const auto& a : actions) {
        // An action can change both its own side and the one it hits, so both lists count; each
        // effect names its side in index.
        for (const auto* list : {&a.attackEffectArr, &a.hitEffectArr}) {
            for (const auto& e : *list) {
                EXPECT_TRUE(e.isHit);
                (e.effectType == FightEffectVO::HP ? hp : anger)[e.index] += e.effectPoint;
                // The last effect that reports a death decides, so the flag would turn false again
                // if the left side died after the right.
                if (!e.isLive) rightDied = e.index == "r";
            }
        }
    }
    // The left side loses 35 of its 2796 HP, and its changes in anger cancel out.
    EXPECT_EQ(hp["l"], 2761);
    EXPECT_EQ(anger["l"], 0);
    EXPECT_TRUE(rightDied) << "the third action kills the enemy";
    EXPECT_EQ(actions[0].step, 1u);
    EXPECT_EQ(actions[2].step, 2u);
    EXPECT_EQ(actions[1].index, "r");
    EXPECT_FALSE(actions[0].skill);
    ASSERT_TRUE(actions[2].skill) << "the general's own skill";
    EXPECT_EQ(actions[2].skill->id, 301u);
    EXPECT_EQ(actions[2].skill->name, "火力压制");
    // Compares pointers: the action must not carry the bare record set above, which has an id but
    // no name.
    EXPECT_NE(actions[2].skill, fightOf(*fighters[0]).skill) << "the catalogue's record";

    EXPECT_EQ(CG1Fight::powers(), (std::map<std::string, uint32_t>{{"L", 2945}, {"R", 965}}));
    const auto seats = CG1Fight::seats(429.2, 339.66);
    ASSERT_EQ(seats.leftPointArr.size(), 2u);
    // The left seat lies 148 to the left of the x passed in, which gives 281.2. That is as far as
    // the window slides before the fight in the stage test.
    EXPECT_NEAR(seats.leftPointArr[1].x, 429.2 - 148, 1e-9);
    ASSERT_EQ(seats.rightPointArr.size(), 9u);
    EXPECT_NEAR(seats.rightPointArr[1].x, 658.6, 1e-9);
    EXPECT_NEAR(seats.rightPointArr[1].y, 338.92, 1e-9);
}

// Plays the cut-scene with its real skins, while a recorder keeps the notes it sends. The tests
// take the part of the dialogue box and the fight screen by calling the callbacks and sending the
// events themselves.
class CutSceneOne : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked before its results are used.
        if (HasFatalFailure()) return;
        GameConst::initUrl(std::string(GAME_SOURCE_DIR) + "/res/");
        for (const char* lib : {"cg1", "citySwf"}) {
            rt::registerSkinLibrary(lib,
                                    rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/" + lib + ".xml"));
        }
        lookOf(*rt::find<GeneralInfosProxy>()->selfGeneral()).setSkinId(101);
        // Without these two commands a talk or a screen is just recorded, and the test decides
        // when it ends.
        rt::Facade::getInstance().removeCommand(EventConst::SHOW_TALK.name);
        rt::Facade::getInstance().removeCommand(EventConst::SHOW_UI.name);
        notes = std::make_shared<NoteLog>(
            std::vector<std::string>{EventConst::SHOW_TALK, EventConst::SHOW_UI, EventConst::FIGHT_POINT,
                                     EventConst::HIDE_UI, EventConst::SHOW_SCREEN_MOVIE_FONT,
                                     PacketConst::CITY_TO_FIELD_S},
            "CutSceneRecorder");
        // The recorder has to be in place before initAfterShow, which sends the opening talk.
        rt::Facade::getInstance().registerMediator(notes);
        cg = rt::find<CG1Mediator>();
        ASSERT_TRUE(cg) << "registered at start";
        cg->initUI(rt::createSkin("cg1", "CG1Skin"));
        ASSERT_TRUE(cg->clip && cg->bg);
        stage->addChild(cg->viewComponent());
        cg->initAfterShow();
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("CutSceneRecorder");
        SoundTool::reset();
        HudTest::TearDown();
    }
    // Ends the last talk as the dialogue box does; its talk number by its
    // first line.
    std::string endTalk() {
        // Searches from the newest note backwards, since other notes may have followed the talk.
        const TalkRequest* request = nullptr;
        for (auto it = notes->notes.rbegin(); it != notes->notes.rend() && !request; ++it)
            request = it->body(EventConst::SHOW_TALK);
        if (!request) return "<none>";
        const auto& lines = std::get<std::vector<TalkVOPtr>>(request->talkkArr);
        // The text and the callback are copied because request points into the log, which is
        // cleared before the callback runs. Clearing first also leaves just the notes that the
        // callback sends, so a test can read the next talk at index 0.
        const std::string first = lines.empty() ? "" : lines[0]->talk;
        auto done = request->callBackFun;
        notes->notes.clear();
        done();
        return first;
    }
    static std::string firstLine(uint32_t id) { return CGXmlUtil::getCgTalkByID(id).at(0)->talk; }
    // Counts from the last endTalk on, as that empties the log.
    size_t count(const std::string& name) const {
        size_t n = 0;
        for (const auto& note : notes->notes) n += note.name == name;
        return n;
    }

    std::shared_ptr<NoteLog> notes;
    std::shared_ptr<CG1Mediator> cg;
};

TEST_F(CutSceneOne, StagesFromTheOpeningToTheDoor) {
    EXPECT_EQ(cg->stage(), 1);
    EXPECT_EQ(cg->viewComponent()->alpha(), 0);
    EXPECT_NE(SoundTool::currentMusicUrl().find(CG1Mediator::MUSIC), std::string::npos);
    const auto* opening = notes->notes.at(0).body(EventConst::SHOW_TALK);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->sType, 3);
    EXPECT_TRUE(opening->auto2);
    EXPECT_EQ(endTalk(), firstLine(13));
    EXPECT_EQ(cg->stage(), 2);
    const auto* arrival = notes->notes.at(0).body(EventConst::SHOW_TALK);
    ASSERT_TRUE(arrival);
    EXPECT_TRUE(arrival->isEffect);
    // Long enough for the fade to finish; the talk stays open meanwhile, so the stage does not
    // move on.
    advance(6000);
    EXPECT_EQ(cg->viewComponent()->alpha(), 1) << "faded in";
    EXPECT_EQ(endTalk(), firstLine(14));
    EXPECT_EQ(endTalk(), firstLine(11));
    EXPECT_EQ(cg->stage(), 4);
    EXPECT_EQ(cg->clip->playingLabel(), "kill");
    advance(400);
    EXPECT_EQ(cg->clip->playingLabel(), "roleIn") << "kill then roleIn";
    advance(400);
    EXPECT_EQ(cg->stage(), 5);
    ASSERT_TRUE(cg->commander);
    EXPECT_NEAR(cg->commander->x(), 429.2, 1e-9);
    advance(400);
    EXPECT_EQ(cg->stage(), 6);
    EXPECT_EQ(endTalk(), firstLine(12));
    advance(2000);
    EXPECT_EQ(cg->viewComponent()->scrollRect()->x, 148) << "the window slid";
    ASSERT_EQ(count(EventConst::SHOW_UI), 1u);
    const auto* fight = notes->notes.back().body(EventConst::SHOW_UI);
    ASSERT_TRUE(fight);
    // The request names the event that reports the fight screen as shown. No screen opens here, so
    // the test sends that event itself.
    EXPECT_EQ(fight->event, CG1Mediator::FIGHT_SHOWN.name);

    send(CG1Mediator::FIGHT_SHOWN);
    EXPECT_EQ(cg->stage(), 8);
    EXPECT_EQ(count(EventConst::FIGHT_POINT), 1u);
    EXPECT_FALSE(cg->commander->visible());
    send(FightMediator::CG1_FIGHT_END);
    // Stops 1 ms short of the delay and then completes it, so a screen hidden too early or too
    // late fails.
    advance(999);
    EXPECT_EQ(count(EventConst::HIDE_UI), 0u);
    advance(1);
    EXPECT_EQ(count(EventConst::HIDE_UI), 1u) << "the fight screen goes 1 s later";
    EXPECT_TRUE(cg->commander->visible());
    advance(2000);
    EXPECT_EQ(cg->commanderFacing(), -1) << "turned left for talk 1";
    EXPECT_EQ(endTalk(), firstLine(1));
    EXPECT_EQ(cg->stage(), 11);
    advance(200);
    EXPECT_EQ(cg->commanderFacing(), 1);
    advance(200);
    EXPECT_EQ(cg->stage(), 12);
    EXPECT_EQ(endTalk(), firstLine(15));
    EXPECT_EQ(cg->stage(), 13);
    EXPECT_EQ(count(EventConst::SHOW_SCREEN_MOVIE_FONT), 1u);
    ASSERT_TRUE(cg->door && cg->arrow);
    EXPECT_NEAR(cg->door->x(), 828.8, 1e-9);
    EXPECT_NEAR(cg->arrow->x(), 843.6, 1e-9);
    EXPECT_NEAR(cg->arrow->y(), 325.6, 1e-9);

    // The walk: a tap near the door stops there; the door's own point ends it.
    cg->setWalkTarget(CG1Mediator::DOOR_X - 30, CG1Mediator::DOOR_Y);
    // The target is 30 short of the door, to show that a walk ending close by does not leave the
    // city.
    EXPECT_TRUE(cg->walking());
    EXPECT_EQ(cg->commanderFacing(), 1);
    advance(33 * 60);
    EXPECT_FALSE(cg->walking());
    EXPECT_EQ(cg->commander->x(), CG1Mediator::DOOR_X - 30) << "put exactly on the target";
    EXPECT_EQ(count(PacketConst::CITY_TO_FIELD_S), 0u);
    rt::MouseEvent tap(rt::MouseEvent::CLICK);
    // From 30 away the tap on the door walks the rest, and arriving there sends the packet.
    cg->door->dispatchEvent(tap);
    advance(33 * 10);
    EXPECT_EQ(count(PacketConst::CITY_TO_FIELD_S), 1u) << "field 1";
    // The fixture's own pointer keeps the mediator alive after its removal, so its view can still
    // be asked for a parent.
    EXPECT_FALSE(rt::Facade::getInstance().hasMediator(CG1Mediator::NAME));
    EXPECT_FALSE(cg->viewComponent()->parent());
}

TEST_F(CutSceneOne, ASkippedTalkGoesStraightToTheNextStage) {
    // No time passes between the two talks, so the second one ends before the fade has run; the
    // stages must not depend on the fade being finished.
    endTalk();
    endTalk();
    EXPECT_EQ(cg->stage(), 3);
    EXPECT_EQ(endTalk(), firstLine(11));
    EXPECT_EQ(cg->stage(), 4);
}

}  // namespace
}  // namespace hud
