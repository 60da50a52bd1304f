/*
 * Drives an arrow clip through three frame scripts that share one pass counter and one rest timer.
 * They hold the script weakly, so the caller must keep the returned pointer for the cycle to go
 * on.
 */
#include "view/newScene/GoArrowScript.h"

#include "rt/display/MovieClip.h"

std::shared_ptr<GoArrowScript> GoArrowScript::install(const std::shared_ptr<rt::MovieClip>& clip, int loopFrame,
                                                      int restFrame) {
    if (!clip) return nullptr;
    std::shared_ptr<GoArrowScript> script(new GoArrowScript());
    script->clip_ = clip;
    std::weak_ptr<GoArrowScript> weak = script;
    clip->addFrameScript(0, [weak] {
        if (auto s = weak.lock()) s->passes_ = 0;
    });
    // Frame scripts are indexed from 0, hence the minus 1.
    clip->addFrameScript(loopFrame - 1, [weak] {
        if (auto s = weak.lock()) s->loop();
    });
    clip->addFrameScript(restFrame - 1, [weak] {
        if (auto s = weak.lock()) s->rest();
    });
    return script;
}

GoArrowScript::~GoArrowScript() = default;

void GoArrowScript::loop() {
    auto clip = clip_.lock();
    if (!clip) return;
    // With PASSES at 3, arrivals one and two jump back and the third falls through.
    if (++passes_ < PASSES) {
        clip->gotoAndPlay(2);
        return;
    }
    // Reset here because the restart enters at frame 2 and skips frame 1's reset.
    passes_ = 0;
}

void GoArrowScript::rest() {
    auto clip = clip_.lock();
    if (!clip) return;
    clip->stop();
    restTimer_.stop();
    restTimer_.after(REST_MS, [this] {
        if (auto c = clip_.lock(); c && c->visible()) c->gotoAndPlay(2);
    });
}
