/*
 * Shows a pulsing overlay inside a view sprite that takes no input. show creates the view once,
 * starts a pulse motion bound to it and puts it on the effect layer; the overlay may join the view
 * later, when its library has loaded, and the pulse idles until then. hide detaches the view and
 * stops the pulse but keeps both objects for the next show.
 */
#include "tool/RedHpAlertTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/MotionRunner.h"

namespace {

constexpr const char* LIBRARY = "mainUISwf";
constexpr const char* SKIN = "RedHpAlertSkin";

constexpr const char* PULSE = "redHpAlert";

// The view exists from the first show on; the overlay can still be null after that, so code here
// must test it separately.
struct State {
    std::shared_ptr<rt::Sprite> view;
    std::shared_ptr<rt::DisplayObject> overlay;
};

State& state() {
    static State s;
    return s;
}

// Starting, stopping and the has check all go through this lookup, so they address the same lane.
std::shared_ptr<MotionLane> pulses() { return MotionRunner::lane(PULSE, MotionClock::Shared, 30); }

// The overlay's alpha swings between 0 and 1; it stays stretched over the
// stage.
class Pulse final : public Motion {
public:
    bool step(rt::DisplayObject&) override {
        const auto& overlay = state().overlay;
        if (!overlay) return true;
        // Set on every step, so an overlay that arrives late or a changed stage size is covered at
        // the next step.
        overlay->setWidth(GameConst::STAGE_WIDTH);
        overlay->setHeight(GameConst::STAGE_HEIGHT);
        // The clamp makes the swing hit 0 and 1 exactly, which the turn below tests for. From 0,
        // twelve steps give 0.96 and the thirteenth is cut to 1; thirteen more lead back to 0, 26
        // steps of 30 ms in all.
        overlay->setAlpha(std::clamp(overlay->alpha() + step_, 0.0, 1.0));
        if (overlay->alpha() >= 1 || overlay->alpha() <= 0) step_ = -step_;
        return true;
    }

private:
    double step_ = 0.08;
};

void buildOverlay(const std::weak_ptr<rt::Sprite>& weak) {
    auto view = weak.lock();
    // The loader may finish after reset has dropped the view, and then nothing is built. The
    // second test keeps the view to a single overlay.
    if (!view || state().overlay) return;
    auto overlay = rt::createSkin(LIBRARY, SKIN);
    if (!overlay) return;
    overlay->setAlpha(0);
    state().overlay = overlay;
    view->addChild(overlay);
}

void makeInstance() {
    State& s = state();
    s.view = rt::make<rt::Sprite>();
    s.view->setName("RedHpAlertTool");
    s.view->setMouseEnabled(false);
    s.view->setMouseChildren(false);
    // A weak reference, so that a waiting load callback does not keep a dropped view alive.
    std::weak_ptr<rt::Sprite> weak = s.view;
    if (rt::skinLibrary(LIBRARY)) {
        buildOverlay(weak);
    } else if (auto loader = rt::AssetQueue::get().findLoader(LIBRARY)) {
        // Registered before load is called, so the completion cannot be missed.
        loader->whenDone([weak](rt::AssetItem& item) {
            if (item.completed()) buildOverlay(weak);
        });
        loader->load();
    } else {
        rt::trace("RedHpAlertTool: no skin library", LIBRARY);
    }
}

}  // namespace

void RedHpAlertTool::show() {
    State& s = state();
    if (!s.view) makeInstance();
    if (!pulsing()) {
        // hide can stop the pulse at any alpha; a new pulse counts upward, so it starts from
        // transparent.
        if (s.overlay) s.overlay->setAlpha(0);
        auto pulse = std::make_shared<Pulse>();
        MotionRunner::start(*pulses(), s.view, pulse);
        // The first step runs at once, so an existing overlay has the stage's size and alpha 0.08
        // before the view goes onto the layer.
        pulse->step(*s.view);
    }
    if (auto layer = effectLayer.lock()) layer->addChild(s.view);
}

void RedHpAlertTool::hide() {
    State& s = state();
    if (!s.view) return;
    if (auto* parent = s.view->parent(); parent && parent == effectLayer.lock().get()) parent->removeChild(s.view);
    MotionRunner::stop(*pulses(), s.view.get());
}

std::shared_ptr<rt::Sprite> RedHpAlertTool::instance() { return state().view; }

bool RedHpAlertTool::pulsing() { return MotionRunner::has(*pulses(), state().view.get()); }

void RedHpAlertTool::reset() {
    // Needs the view to find its parent and its pulse, so it runs before the state is cleared.
    hide();
    state() = State{};
}

// The alert's view and the layer it shows on (its pulse is a motion of the
// runner).
GAME_CLASS_RESET(RedHpAlertTool, Game) {
    // Comes before the layer is forgotten: hide removes the view only from a parent equal to
    // effectLayer.
    RedHpAlertTool::reset();
    RedHpAlertTool::effectLayer.reset();
}
