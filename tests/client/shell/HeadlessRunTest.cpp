// The root in a headless run: it starts on the off-screen stage, a frame of
// it can be written as PNG, and "GAME_RESTART" ends the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/GameFacade.h"
#include "Main.h"
#include "ShellFixture.h"
#include "rt/core/Timers.h"
#include "rt/platform/HeadlessPlatform.h"

using HeadlessRun = ShellFixture;

TEST_F(HeadlessRun, ScreenshotOfTheRoot) {
    rt::HeadlessPlatform headless(2160, 1080);
    // The platform is installed as a pointer to a local object, so it has to be uninstalled again
    // before this function returns.
    rt::Platform::install(&headless);
    auto main = rt::make<Main>();
    headless.stage()->addChild(main);
    // The scale and the stage width belong together: 2160 / 2.25 = 960 units across the root.
    EXPECT_DOUBLE_EQ(main->scaleX(), 2.25);
    EXPECT_EQ(GameConst::STAGE_WIDTH, 960u);

    const std::string path = std::string(GAME_BINARY_DIR) + "/shell_root_2160x1080.png";
    // A picture left by an earlier run would satisfy the checks below. Removing a file that does
    // not exist is not an error.
    std::filesystem::remove(path);
    EXPECT_EQ(headless.run({.frames = 3, .screenshot = path, .realtime = false}), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(headless.exitRequested());
    rt::Platform::install(nullptr);
}

TEST_F(HeadlessRun, RestartEndsTheRun) {
    rt::HeadlessPlatform headless(800, 480);
    rt::Platform::install(&headless);
    headless.stage()->addChild(rt::make<Main>());
    const uint64_t start = rt::Runtime::get().frameCount();
    // The restart falls due after 500 ms, while the run may last 300 frames. Ending with fewer
    // shows that the request stopped the loop, not the limit. The counter keeps running between
    // tests, hence the difference from start.
    rt::setTimeout([] { GameFacade::getInstance().send(EventConst::GAME_RESTART); }, 500);
    EXPECT_EQ(headless.run({.frames = 300, .screenshot = "", .realtime = false}), 0);
    EXPECT_TRUE(headless.exitRequested());
    EXPECT_LT(rt::Runtime::get().frameCount() - start, 300u);
    rt::Platform::install(nullptr);
}
