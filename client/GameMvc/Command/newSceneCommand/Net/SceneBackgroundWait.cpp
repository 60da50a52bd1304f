#include "GameMvc/Command/newSceneCommand/Net/SceneBackgroundWait.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "rt/assets/AssetLoader.h"
#include "rt/core/Event.h"
#include "rt/core/FreeMemory.h"
#include "rt/core/Runtime.h"
#include "rt/core/Settings.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/mvc/Facade.h"
#include "rt/platform/Platform.h"
#include "view/loadBar/LoadBarRequest.h"

namespace {

constexpr double DEFAULT_STALL_MS = 30000;

// The running wait; its listeners and timers keep it until it ends.
struct Pending : std::enable_shared_from_this<Pending> {
    SceneBackgroundWait::Request request;
    rt::ListenerScope listeners;
    rt::TimerScope stallTimer;
    rt::TimerScope pollTimer;
    double stallMs = DEFAULT_STALL_MS;
    bool pictureDone = false;

    void start();
    void armStall();
    void pictureEnded();
    void tryBuild();
    void end();
    void giveUp(const std::string& why);
};

std::shared_ptr<Pending>& current() {
    static std::shared_ptr<Pending> pending;
    return pending;
}

void build(const SceneBackgroundWait::Request& request) {
    if (request.leave) request.leave();
    // What the scene left behind drew and nothing can draw again goes
    // before the new scene's pictures are made; what it shares with the
    // new scene (the frames of the sheets their figures both show) stays.
    auto& platform = rt::Platform::get();
    platform.releaseDeadRasters();
    request.build();
    // The screens the build took off the stage (a gate map, boards) go too,
    // before the first frame of the new scene makes its rasters in the
    // memory they leave. Handing it back to the system now would only have
    // that frame take fresh pages again: it goes back half a second later.
    platform.releaseRastersOffStage();
    rt::releaseFreeMemorySoon(SceneBackgroundWait::RELEASE_AFTER_MS);
}

void send(const LoadBarRequest& bar) { rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, bar); }

void Pending::start() {
    auto self = shared_from_this();
    auto& loader = *request.loader;
    listeners.listen(loader, rt::ProgressEvent::PROGRESS, [self](rt::Event&) {
        self->armStall();
        rt::Facade::getInstance().send(EventConst::LOADBAR_PROGRESS, self->request.loader->progress());
    });
    listeners.listen(loader, rt::Event::COMPLETE, [self](rt::Event&) { self->pictureEnded(); });
    listeners.listen(loader, rt::ErrorEvent::IO_ERROR, [self](rt::Event&) {
        rt::trace("SceneBackgroundWait: the background of", self->request.what, "could not be loaded");
        self->pictureEnded();
    });
    armStall();
    if (loader.completed()) pictureEnded();
    else loader.load();
}

void Pending::armStall() {
    stallTimer.stop();
    if (stallMs <= 0) return;
    std::weak_ptr<Pending> weak = shared_from_this();
    stallTimer.after(stallMs, [weak] {
        if (auto self = weak.lock()) self->giveUp("no progress for " + std::to_string(int64_t(self->stallMs)) + " ms");
    });
}

void Pending::pictureEnded() {
    listeners.clear();
    pictureDone = true;
    tryBuild();
}

void Pending::tryBuild() {
    pollTimer.stop();
    if (current().get() != this) return;
    if (request.screenReady && !request.screenReady()) {
        std::weak_ptr<Pending> weak = shared_from_this();
        pollTimer.after(SceneBackgroundWait::POLL_MS, [weak] {
            if (auto self = weak.lock()) self->tryBuild();
        });
        return;
    }
    auto self = shared_from_this();
    end();
    build(self->request);
}

void Pending::end() {
    listeners.clear();
    stallTimer.stop();
    pollTimer.stop();
    if (current().get() == this) current().reset();
}

void Pending::giveUp(const std::string& why) {
    auto self = shared_from_this();
    end();
    rt::trace("SceneBackgroundWait:", request.what, "is not built (" + why + ")");
    rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, false);
}

}  // namespace

GAME_CLASS_RESET(SceneBackgroundWait, Game) { SceneBackgroundWait::cancel(); }

bool SceneBackgroundWait::buildOrWait(Request request) {
    cancel();
    if (!request.loader || !request.build) return false;
    const bool ready = !request.screenReady || request.screenReady();
    if (request.loader->completed() && ready) {
        build(request);
        return true;
    }
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    pending->stallMs = double(rt::Settings::get().integer("ui.loadStallMs", int64_t(DEFAULT_STALL_MS)));
    current() = pending;
    if (!pending->request.loader->completed()) {
        LoadBarRequest bar;
        bar.visible = true;
        bar.descID = pending->request.descID;
        send(bar);
    }
    pending->start();
    return false;
}

void SceneBackgroundWait::cancel() {
    if (auto pending = current()) pending->end();
}

bool SceneBackgroundWait::waiting() { return current() != nullptr; }
