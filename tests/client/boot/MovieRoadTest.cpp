// The movie player end to end in the client booted against the test
// server's demo scenario: once in the city, "PLAY_MOVIE_EVENT" {1,
// continuation} arrives as the tutorial sends it. Movie 1 of
// res/config/movieactioncfg.xml plays over a picture of the city: the skip
// button, a typed full-screen text, the commander's walk, two lines of the
// dialogue box, the commander's attack, a last line and a timer. The first
// run is ended by the skip button during the walk; the second is tapped
// through to its end.
// Taps go through the stage. Pictures go to the build folder:
// movie-road-text.png (the full-screen text over the city picture),
// movie-road-walk.png (the commander's walk), movie-road-talk.png (the
// officer's line) and movie-road-frame.png (the commander's attack).
#include <fstream>

#include "GameLogic/Event/MovieBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "ScenarioFile.h"
#include "StoryRoadFixture.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "view/newScene/NpcRole.h"
#include "view/newScene/Role.h"

using namespace boottest;

namespace {

const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res";

class MovieRoad : public StoryRoadFixture {
protected:
    std::shared_ptr<MovieActionMediator> movie() { return rt::find<MovieActionMediator>(); }
    std::string current() {
        auto m = movie();
        return m && m->curStep() ? m->curStep()->type : std::string("<none>");
    }
    void tapStrip() { testsupport::tapAt(*stage, stage->stageWidth() * 0.3, stage->stageHeight() - 12); }
    void play() {
        PlayMovieRequest request;
        request.id = 1;
        request.func = [this] { ++ends; };
        GameFacade::getInstance().send(EventConst::PLAY_MOVIE_EVENT, request);
    }
    int ends = 0;
};

TEST_F(MovieRoad, MovieOneSkippedThenTappedToItsEnd) {
    startServers(kRes, {}, testsupport::scenarioFile("demo.json"));
    boot();
    std::shared_ptr<CityMediator> city;
    ASSERT_TRUE(wait([&] { return (city = rt::find<CityMediator>()) && city->inScene() && city->myRole; }, 60));
    runClock(3000);  // the city settles
    auto player = movie();
    ASSERT_TRUE(player && player->built());
    EXPECT_FALSE(player->component()->visible()) << "the default road plays no movie";

    // First run: the text, the walk, then the skip button.
    play();
    ASSERT_TRUE(wait([&] { return current() == "text" && player->textLayer->numChildren() > 0; }));
    EXPECT_TRUE(player->component()->visible());
    EXPECT_EQ(player->bgLayer->numChildren(), 1) << "the city's picture";
    // The still of the city covers its own figures: where the commander and
    // the NPCs on the screen stand, the picture is opaque (they are not in it).
    auto still = std::dynamic_pointer_cast<rt::Bitmap>(player->bgLayer->getChildAt(0));
    ASSERT_TRUE(still && still->bitmapData());
    const auto& pixels = *still->bitmapData();
    std::vector<std::shared_ptr<Role>> figures{city->myRole};
    for (const auto& npc : city->npcs) figures.push_back(npc);
    int covered = 0;
    for (const auto& figure : figures) {
        const rt::Rect r = figure->getBounds(stage.get());
        const rt::Point at = still->globalToLocal({r.x + r.width / 2, r.y + r.height / 2});
        if (at.x < 0 || at.y < 0 || at.x >= pixels.width() || at.y >= pixels.height()) continue;  // off the screen
        SCOPED_TRACE(figure->roleName());
        EXPECT_EQ(pixels.getPixel32(int(at.x), int(at.y)) >> 24, 0xFFu);
        ++covered;
    }
    EXPECT_GE(covered, 2) << "the commander and an NPC stand on the screen";
    ASSERT_EQ(player->roles.size(), 2u);
    EXPECT_TRUE(player->skipBtn->visible());
    run(400);  // a few characters typed
    picture("movie-road-text.png");
    ASSERT_TRUE(wait([&] { return current() != "text"; }));
    ASSERT_EQ(current(), "move") << "the text ends by itself and goes on";
    auto commander = player->roleByIndex(1);
    ASSERT_TRUE(commander);
    const double startX = commander->x();
    run(300);
    EXPECT_GT(commander->x(), startX) << "the commander walks right";
    picture("movie-road-walk.png");
    testsupport::tapOn(*stage, *player->skipBtn);
    EXPECT_EQ(ends, 1) << "the skip button ends the movie";
    EXPECT_FALSE(player->component()->visible());
    EXPECT_FALSE(player->skipBtn->visible());
    EXPECT_TRUE(player->roles.empty());
    run(2000);
    EXPECT_EQ(ends, 1) << "once";
    EXPECT_FALSE(boxShows()) << "no line was left open";

    // Second run: tapped through to its end.
    play();
    ASSERT_TRUE(wait([&] { return current() == "talk" && boxShows(); }, 30));
    run(2000);
    picture("movie-road-talk.png");
    int taps = 0;
    bool sawFrame = false;
    for (int ticks = 0; ends == 1 && ticks < 600; ++ticks) {
        if (current() == "frame" && !sawFrame) {
            sawFrame = true;
            picture("movie-road-frame.png");
        }
        if (boxShows() && ticks % 5 == 0) {
            tapStrip();
            ++taps;
        }
        run(100);
    }
    EXPECT_EQ(ends, 2) << "the second run reached its end by taps (" << taps << ")";
    EXPECT_TRUE(sawFrame);
    EXPECT_FALSE(player->component()->visible());
}

}  // namespace
