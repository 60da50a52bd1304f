#pragma once
// The client booted against the test server for the story's roads (movies
// and cut-scenes): the skins' pictures installed, a renderer for the
// pictures the client draws itself (a movie's still of the scene) as the
// game's screen has one, waits on real time or on the runtime clock, the
// dialogue box and pictures of the stage.
#include <functional>
#include <memory>
#include <string>

#include "GameMvc/Mediator/TalkMediator.h"
#include "RoadGuard.h"
#include "StageInput.h"
#include "rt/assets/SkinAssets.h"
#include "rt/render/Renderer.h"

namespace boottest {

class StoryRoadFixture : public GuardedRoadFixture {
protected:
    void SetUp() override {
        GuardedRoadFixture::SetUp();
        rt::installSkinAssets();
        renderer_ = rt::createCairoRenderer();
        renderer_->installDrawHook();
    }
    void TearDown() override {
        BootFixture::TearDown();
        renderer_.reset();  // takes its drawing hook away
    }
    bool wait(const std::function<bool()>& done, double seconds = 30) { return pumpAdvancingUntil(done, seconds); }
    // `ms` of the runtime clock, in 5 ms steps, with the network pumped.
    static void run(double ms) {
        for (double t = 0; t < ms; t += 5) {
            rt::Runtime::get().pump();
            testsupport::advanceClock(5);
        }
    }
    std::shared_ptr<TalkMediator> box() { return rt::find<TalkMediator>(); }
    bool boxShows() {
        auto b = box();
        return b && b->usable() && b->viewComponent()->stage();
    }
    void picture(const std::string& file) {
        rt::Runtime::get().runFrame();
        EXPECT_TRUE(testsupport::writeStagePicture(*stage, std::string(GAME_BINARY_DIR) + "/" + file));
    }

private:
    std::unique_ptr<rt::Renderer> renderer_;
};

}  // namespace boottest
