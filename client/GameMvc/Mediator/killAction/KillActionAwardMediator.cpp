/*
 * Runs one showing of an animated clip as a chain: play, last frame, delayed fade, then close and
 * claim. The frame script set once in initBoardUI starts the fade through lastFrame, and the
 * tween's completion runs finished. The handle fade_ ties these steps together, so killing it
 * breaks the chain before the claim is sent.
 */
#include "GameMvc/Mediator/killAction/KillActionAwardMediator.h"

#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "rt/skin/SkinPart.h"

KillActionAwardMediator::KillActionAwardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

KillActionAwardMediator::~KillActionAwardMediator() { fade_.kill(); }

void KillActionAwardMediator::initBoardUI() {
    animation_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(viewContainer(), "animation", NAME));
    if (!animation_) return;
    // Frame scripts count from 0 while gotoAndPlay counts from 1: in a 30-frame clip the script
    // sits at index 29.
    animation_->addFrameScript(animation_->totalFrames() - 1, [this] { lastFrame(); });
    animation_->stop();
}

void KillActionAwardMediator::initAfterShow() {
    fade_.kill();
    if (!animation_) return;
    animation_->setAlpha(1);
    animation_->gotoAndPlay(1);
    // A clip of one frame ends where it starts.
    if (animation_->totalFrames() == 1) lastFrame();
}

void KillActionAwardMediator::lastFrame() {
    // An active fade blocks a second call, so one showing cannot start two fades and claim twice.
    if (!animation_ || !isStage() || fade_.active()) return;
    animation_->stop();
    fade_ = rt::Tween::to(animation_, FADE_SECONDS, {{"alpha", 0}},
                          {.delay = HOLD_SECONDS, .onComplete = [this] { finished(); }});
}

void KillActionAwardMediator::finished() {
    hide();
    if (auto proxy = rt::find<KillActionProxy>()) proxy->isAward = false;
    send(PacketConst::KILL_ACTION_COPY_FINAL_AWARD_GET_S);
}

void KillActionAwardMediator::unInit() {
    BaseBoardMediator::unInit();
    // The completion callback holds a raw this, so the tween must not outlive the board's use.
    fade_.kill();
    if (animation_) animation_->stop();
}

GAME_MEDIATOR(KillActionAwardMediator)
