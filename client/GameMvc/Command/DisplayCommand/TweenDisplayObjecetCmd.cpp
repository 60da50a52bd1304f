/*
 * Moves a view onto the effect layer and starts one tween over its position, scale and alpha; the
 * completion callback takes the view off again and then calls the sender's own.
 */
#include "GameMvc/Command/DisplayCommand/TweenDisplayObjecetCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "rt/tween/Tween.h"

void TweenDisplayObjecetCmd::run(const TweenDisplayBody& body) {
    if (!body.target) {
        rt::trace("TWEEN_DISPLAY_OBJECTT: the body has no target");
        return;
    }
    auto layers = rt::find<MainMediator>();
    if (!layers) {
        rt::trace("TWEEN_DISPLAY_OBJECTT: no layer manager registered");
        return;
    }
    auto target = body.target;
    // The start position is set before the end values are read, since a missing end value means
    // the current one: with startX 100 and no x, the view stays at 100.
    if (body.startX) target->setX(*body.startX);
    if (body.startY) target->setY(*body.startY);
    std::vector<rt::TweenProperty> props{
        {"x", body.x.value_or(target->x())},
        {"y", body.y.value_or(target->y())},
        {"scaleX", body.scaleX.value_or(target->scaleX())},
        {"scaleY", body.scaleY.value_or(target->scaleY())},
        {"alpha", body.alpha.value_or(target->alpha())},
    };
    std::shared_ptr<rt::Sprite> effect = layers->effectContainer;
    effect->addChild(target);

    // The start delay in whole milliseconds; none or below starts at once.
    int64_t delayMs = int64_t(body.sDelay.value_or(0) * 1000);
    rt::TweenOptions options;
    // Fractions of a millisecond are cut: an sDelay of 0.0015 becomes 1 ms, passed on as 0.001
    // seconds.
    options.delay = delayMs > 0 ? double(delayMs) / 1000 : 0;
    auto onComplete = body.onComplete;
    std::weak_ptr<rt::Sprite> weakLayer = effect;
    options.onComplete = [target, weakLayer, onComplete] {
        // The view is removed only if the layer still exists and is still its parent, so a view
        // moved elsewhere during the flight stays there.
        if (auto layer = weakLayer.lock(); layer && target->parent() == layer.get()) layer->removeChild(target);
        if (onComplete) onComplete();
    };
    rt::Tween::to(target, body.delay.value_or(DEFAULT_DURATION), std::move(props), std::move(options));
}

GAME_COMMAND(TweenDisplayObjecetCmd)
