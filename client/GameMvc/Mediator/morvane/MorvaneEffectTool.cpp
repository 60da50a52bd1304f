/*
 * Shows a timed reward display for an effect number, then hands control back through a callback.
 * showEffect checks the number against counters and sends a load request whose success callback
 * calls build, which stacks the counters on a layer and starts the timer that removes it. The
 * callback is copied along the way, so the unknown effect, the failed load and the finished
 * display can each run it.
 */
#include "GameMvc/Mediator/morvane/MorvaneEffectTool.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/morvane/MorvaneEffectSeam.h"
#include "rt/core/Timers.h"
#include "rt/core/Trace.h"
#include "rt/display/Graphics.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "view/morvane/MorvaneAwardComponent.h"

namespace {

// The layer with its counters; it keeps them rolling while it shows.
struct Display {
    std::shared_ptr<rt::Sprite> layer;
    // The timer's closure shares this struct, which keeps the components alive until removeSelf is
    // called on them.
    std::vector<std::shared_ptr<MorvaneAwardComponent>> counters;
};

void build(int32_t effect, std::function<void()> then) {
    auto layers = rt::find<MainMediator>();
    auto shown = std::make_shared<Display>();
    shown->layer = rt::make<rt::Sprite>();
    shown->layer->setName(MorvaneEffectTool::LAYER_NAME);
    auto& g = shown->layer->graphics();
    // Alpha 0 keeps the rectangle invisible while still giving the layer an area that can be hit.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, MorvaneEffectTool::LAYER_W, MorvaneEffectTool::LAYER_H);
    double height = 0, width = 0;
    auto stack = rt::make<rt::Sprite>();
    for (const auto& [kind, amount] : MorvaneEffectTool::counters(effect)) {
        auto counter = std::make_shared<MorvaneAwardComponent>();
        if (!counter->skin()) continue;
        // The gap comes before every counter except the first one placed, so a counter without a
        // skin leaves no hole.
        if (!shown->counters.empty()) height += MorvaneEffectTool::GAP;
        counter->skin()->setY(height);
        counter->setType(kind);
        counter->setNum(amount);
        height += counter->skin()->height();
        width = std::max(width, counter->skin()->width());
        stack->addChild(counter->skin());
        shown->counters.push_back(counter);
    }
    // The cast to int drops the fraction, so an offset of 249.5 becomes 249 and the stack sits on
    // whole pixels.
    stack->setPosition(double(int((double(GameConst::STAGE_WIDTH) - width) / 2)),
                       double(int((double(GameConst::STAGE_HEIGHT) - height) / 2)));
    shown->layer->addChild(stack);
    // Without a MainMediator the layer is never attached, yet the timer below still runs the
    // continuation.
    if (layers) layers->addInterActive(shown->layer);
    rt::setTimeout(
        [shown, then] {
            for (auto& counter : shown->counters) counter->removeSelf();
            if (auto parent = shown->layer->parent()) parent->removeChild(shown->layer);
            if (then) then();
        },
        MorvaneEffectTool::SHOW_MS);
}

}  // namespace

std::vector<std::pair<int32_t, int32_t>> MorvaneEffectTool::counters(int32_t effect) {
    switch (effect) {
    case 1: return {{1, 10000}};
    case 2: return {{2, 20}, {3, 10}};
    case 3: return {{2, 200}, {3, 100}};
    default: return {};
    }
}

void MorvaneEffectTool::showEffect(int32_t effect, std::function<void()> then) {
    if (counters(effect).empty()) {
        rt::trace("MorvaneEffectTool: no reward display " + std::to_string(effect));
        if (then) then();
        return;
    }
    QueueLoadRequest load;
    load.queue = {MorvaneAwardComponent::LIBRARY};
    load.descID = LOAD_TEXT;
    load.func = [effect, then] { build(effect, then); };
    load.failFunc = then;
    rt::Facade::getInstance().send(LoadBarNotes::QUEUE_LOAD, std::move(load));
}

void MorvaneEffect::show(int32_t effect, std::function<void()> then) {
    MorvaneEffectTool::showEffect(effect, std::move(then));
}
