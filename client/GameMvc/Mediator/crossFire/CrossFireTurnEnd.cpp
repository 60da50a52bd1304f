/*
 * Plays a one-shot clip with a number on it and keeps a weak pointer to its player. play builds
 * the player, hangs two frame functions on it and hands it to MainMediator; the function on the
 * last frame destroys it. Since the file-level pointer is weak it never keeps a clip alive, and
 * playing reports one only while it has a parent.
 */
#include "GameMvc/Mediator/crossFire/CrossFireTurnEnd.h"

#include <string>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/core/Trace.h"
#include "rt/display/LabelClip.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/bitmap/BitmapText.h"

namespace {
std::weak_ptr<rt::ClipPlayer> current;
}  // namespace

std::shared_ptr<rt::ClipPlayer> CrossFireTurnEnd::playing() {
    auto clip = current.lock();
    return clip && !clip->destroyed() && clip->parent() ? clip : nullptr;
}

void CrossFireTurnEnd::play(int32_t passTurn) {
    auto main = rt::find<MainMediator>();
    if (!main) return;
    if (auto old = current.lock()) old->destroy();
    auto movie = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(LIBRARY, CLIP));
    if (!movie) {
        rt::trace("CrossFireTurnEnd:", LIBRARY, "has no", CLIP, "; the turn end is not shown");
        return;
    }
    auto player = rt::make<rt::ClipPlayer>(movie);
    player->setName(NAME);
    player->setFrameRate(FPS);
    const rt::Rect bounds = movie->getBounds(movie.get());
    // Puts the middle of the drawn area, not the clip's origin, on the middle of the stage: bounds
    // from -100 with a width of 300 have their middle at 50, so x is half the stage width less 50.
    player->setX(double(GameConst::STAGE_WIDTH) / 2 - (bounds.x + bounds.width / 2));
    player->setY(Y);
    // The player holds its own frame functions, so a shared pointer in them would keep it alive
    // for good.
    std::weak_ptr<rt::ClipPlayer> weak = player;
    auto digits = rt::getSkinClass(LIBRARY, DIGITS).picture();
    if (!digits) rt::trace("CrossFireTurnEnd:", LIBRARY, "has no", DIGITS, "; the turn end shows no number");
    std::shared_ptr<BitmapText> number;
    if (digits) {
        number = std::make_shared<BitmapText>(digits, DIGIT_W, DIGIT_H, DIGIT_SPACING, "0123456789");
        number->setText(std::to_string(passTurn));
        number->setX(NUMBER_X);
        number->setY(NUMBER_Y);
        player->setFrameFunction(2, [weak, number] {
            if (auto self = weak.lock(); self && !number->parent()) self->addChild(number);
        });
    }
    player->setFrameFunction(player->totalFrames(), [weak, number] {
        if (number && number->parent()) number->parent()->removeChild(number);
        if (auto self = weak.lock()) self->destroy();
    });
    current = player;
    main->addEffect(player);
    player->play("", 1);
}

GAME_CLASS_RESET(CrossFireTurnEnd, Game) { current.reset(); }
