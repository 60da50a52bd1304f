#pragma once
// The HUD built on a 1280 x 720 screen, with the movie player whose layer
// the HUD build has made.
#include <memory>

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
    std::shared_ptr<MovieActionMediator> movie;
};

}  // namespace hud
