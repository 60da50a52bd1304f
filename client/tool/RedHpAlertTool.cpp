#include "tool/RedHpAlertTool.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"

namespace {

constexpr const char* LIBRARY = "mainUISwf";
constexpr const char* SKIN = "RedHpAlertSkin";

struct State {
    std::shared_ptr<rt::Sprite> view;
    std::shared_ptr<rt::DisplayObject> overlay;
    double step = 0.08;
    rt::TimeoutId interval = 0;
};

State& state() {
    static State s;
    return s;
}

void tick() {
    State& s = state();
    if (!s.overlay) return;
    s.overlay->setWidth(GameConst::STAGE_WIDTH);
    s.overlay->setHeight(GameConst::STAGE_HEIGHT);
    s.overlay->setAlpha(std::clamp(s.overlay->alpha() + s.step, 0.0, 1.0));
    if (s.overlay->alpha() >= 1 || s.overlay->alpha() <= 0) s.step = -s.step;
}

void buildOverlay(const std::weak_ptr<rt::Sprite>& weak) {
    auto view = weak.lock();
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
    std::weak_ptr<rt::Sprite> weak = s.view;
    if (rt::skinLibrary(LIBRARY)) {
        buildOverlay(weak);
    } else if (auto loader = rt::AssetQueue::get().findLoader(LIBRARY)) {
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
    if (!s.interval) {
        if (s.overlay) s.overlay->setAlpha(0);
        s.step = 0.08;
        s.interval = rt::setInterval(tick, 30);
        tick();
    }
    if (auto layer = effectLayer.lock()) layer->addChild(s.view);
}

void RedHpAlertTool::hide() {
    State& s = state();
    if (!s.view) return;
    if (auto* parent = s.view->parent(); parent && parent == effectLayer.lock().get()) parent->removeChild(s.view);
    if (s.interval) rt::clearInterval(s.interval);
    s.interval = 0;
}

std::shared_ptr<rt::Sprite> RedHpAlertTool::instance() { return state().view; }

bool RedHpAlertTool::pulsing() { return state().interval != 0; }

void RedHpAlertTool::reset() {
    hide();
    state() = State{};
}

// The pulse, its view and the layer it shows on.
GAME_CLASS_RESET(RedHpAlertTool, Game) {
    RedHpAlertTool::reset();
    RedHpAlertTool::effectLayer.reset();
}
