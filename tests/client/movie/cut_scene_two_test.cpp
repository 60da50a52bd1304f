// The second intro cut-scene: registered with every mediator and never
// given a view, its screen move raises the input mask and then opens the
// gate victory board; the tutorial's step of type 20 finds it by name.
#include <gtest/gtest.h>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Fight.h"
#include "GameMvc/Mediator/CG/CG2Mediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "HudFixture.h"

namespace hud {
namespace {

TEST_F(HudTest, TheSecondCutSceneMovesTheScreenAndHasNoView) {
    auto cg = rt::find<CG2Mediator>();
    ASSERT_TRUE(cg) << "registered at start";
    EXPECT_FALSE(cg->hasComponent());
    EXPECT_EQ(rt::find<GuideScreenMove>(CG2Mediator::NAME).get(), static_cast<GuideScreenMove*>(cg.get()));

    auto notes = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::SHOW_MASK, EventConst::SHOW_UI},
                                           "CutSceneRecorder");
    rt::Facade::getInstance().registerMediator(notes);
    cg->startScreenMove();
    ASSERT_EQ(notes->order(), (std::vector<std::string>{EventConst::SHOW_MASK, EventConst::SHOW_UI}))
        << "the mask first";
    const auto* show = notes->notes[1].body(EventConst::SHOW_UI);
    ASSERT_TRUE(show);
    EXPECT_EQ(show->uiConst, &GameConst::FIGHTENDBOARDONFIELD_CONST);
    EXPECT_FALSE(cg->hasComponent()) << "its own screen is never shown";
    rt::Facade::getInstance().removeMediator("CutSceneRecorder");
}

}  // namespace
}  // namespace hud
