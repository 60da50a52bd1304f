/*
 * Shows the win or defeat caption and takes it away again on a timer. A notification leads to
 * show, which loads the library and builds the clips if needed, then starts the interval; tick
 * holds, fades and finally removes the container. The container and both clips are built once and
 * kept for later captions, while shown_ and index_ describe the current run.
 */
#include "GameMvc/Mediator/fight/ChallengeResultActionMediator.h"

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"

namespace {

std::shared_ptr<MainMediator> effectLayer() { return rt::find<MainMediator>(); }

// Plays once from frame 1 and holds the last frame.
void playOnce(rt::MovieClip& clip) {
    // A plain pointer, because the clip holds this script and a shared one would keep the clip
    // alive through itself.
    auto* self = &clip;
    // Frame scripts count from 0 and gotoAndPlay from 1: in a clip of 40 frames, index 39 is frame
    // 40, the last.
    clip.addFrameScript(clip.totalFrames() - 1, [self] { self->stop(); });
    clip.gotoAndPlay(1);
}

}  // namespace

ChallengeResultActionMediator::ChallengeResultActionMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

// The interval's callback uses this object, so it must not outlast it.
ChallengeResultActionMediator::~ChallengeResultActionMediator() { stopInterval(); }

std::vector<std::string> ChallengeResultActionMediator::listNotificationInterests() const {
    return {EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW};
}

void ChallengeResultActionMediator::handleNotification(const rt::Notification& note) {
    if (const auto* type = note.body(EventConst::CHALLENGE_RESULT_ACTION_TEXT_SHOW)) show(*type);
}

// Needs both clips or keeps neither. On failure container_ stays null, so the next caption tries
// to build again.
bool ChallengeResultActionMediator::build() {
    win_ = rt::getSkinClass(LIBRARY, WIN_CLASS).createAs<rt::MovieClip>();
    fail_ = rt::getSkinClass(LIBRARY, FAIL_CLASS).createAs<rt::MovieClip>();
    if (!win_ || !fail_) {
        rt::trace("ChallengeResultActionMediator: textEffectSwf lacks its caption clips; no caption shows");
        win_.reset();
        fail_.reset();
        return false;
    }
    container_ = rt::make<rt::Sprite>();
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    for (const auto& clip : {win_, fail_}) {
        clip->gotoAndStop(1);
        container_->addChild(clip);
    }
    return true;
}

// The end type is stored before anything else: a caption that arrives during loading only replaces
// it, and the finished load shows the latest one.
void ChallengeResultActionMediator::show(int32_t endType) {
    endType_ = endType;
    if (!container_) {
        if (loading_) return;
        auto loader = rt::AssetQueue::get().findLoader(LIBRARY);
        if (!loader) {
            rt::trace("ChallengeResultActionMediator: no loader textEffectSwf; no caption shows");
            return;
        }
        if (!loader->completed()) {
            loading_ = true;
            loadListeners_.listen(*loader, "complete", [this](rt::Event&) {
                loading_ = false;
                loadListeners_.clear();
                // container_ is set by now, so this second pass goes straight to the display part.
                if (build()) show(endType_);
            });
            loadListeners_.listen(*loader, "ioError", [this](rt::Event&) {
                loading_ = false;
                loadListeners_.clear();
                rt::trace("ChallengeResultActionMediator: textEffectSwf did not load; no caption shows");
            });
            if (!loader->failed()) loader->load();
            return;
        }
        if (!build()) return;
    }
    // Ends the run of an earlier caption, whose ticks would otherwise go on with the new one.
    stopInterval();
    container_->setPosition(GameConst::STAGE_WIDTH >> 1, GameConst::STAGE_HEIGHT >> 1);
    if (auto layer = effectLayer()) layer->addEffect(container_);
    const bool win = endType_ > 0;
    shown_ = win ? win_ : fail_;
    auto& other = win ? fail_ : win_;
    // Both clips share the container, so the one not chosen has to be hidden and rewound.
    other->setVisible(false);
    other->gotoAndStop(1);
    shown_->setVisible(true);
    // The last fade may have left this clip almost transparent.
    shown_->setAlpha(1);
    playOnce(*shown_);
    index_ = 0;
    interval_.every(TICK_MS, [this] { tick(); });
}

// index_ counts up to HOLD_TICKS and stays there, which sends later ticks to the fade. From 1 down
// to 0.1 in steps of 0.03 takes about 30 ticks, some 0.9 s after the 3 s wait.
void ChallengeResultActionMediator::tick() {
    if (index_ < HOLD_TICKS) {
        ++index_;
        return;
    }
    if (shown_ && shown_->alpha() > FADE_END) {
        shown_->setAlpha(shown_->alpha() - FADE_STEP);
        return;
    }
    stopInterval();
    if (auto layer = effectLayer()) layer->removeEffect(container_);
    // Only the mark of the running caption is dropped; win_ and fail_ keep the clips.
    shown_.reset();
}

void ChallengeResultActionMediator::stopInterval() { interval_.stop(); }

GAME_MEDIATOR(ChallengeResultActionMediator)
