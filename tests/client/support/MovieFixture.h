#pragma once
// The HUD built on a 1280 x 720 screen, with the movie player whose layer
// the HUD build has made.
#include <memory>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "HudFixture.h"

namespace hud {

class MovieTest : public HudTest {
protected:
    void SetUp() override {
        start(1280, 720);
        showHud();
        movie = rt::find<MovieActionMediator>();
        ASSERT_TRUE(movie && movie->built());
    }
    void TearDown() override {
        if (talks) rt::Facade::getInstance().removeMediator(talks->getMediatorName());
        HudTest::TearDown();
    }
    // A recorder of "SHOW_TALK" stands in for the dialogue box.
    void recordTalks() {
        rt::Facade::getInstance().removeCommand(EventConst::SHOW_TALK.name);
        talks = std::make_shared<NoteLog>(std::vector<std::string>{EventConst::SHOW_TALK}, "MovieTalkRecorder");
        rt::Facade::getInstance().registerMediator(talks);
    }
    std::shared_ptr<MovieActionMediator> movie;
    std::shared_ptr<NoteLog> talks;
};

}  // namespace hud
