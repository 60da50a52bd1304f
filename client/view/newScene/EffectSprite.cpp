/*
 * Borrows a clip from the effect pool, plays it and hands it back. The constructor calls
 * tryStart() at once, and retry_ repeats it until a clip comes or windowEnd_ passes; labelEnded()
 * then counts plays up to dispose().
 */
#include "view/newScene/EffectSprite.h"

#include "tool/RAdaruVoduEffectTool.h"

EffectSprite::EffectSprite(std::string url, double frameRate, std::string labelName, int repeat, double delay)
    : url_(std::move(url)),
      frameRate_(frameRate),
      label_(std::move(labelName)),
      repeat_(repeat),
      windowEnd_(rt::Runtime::get().nowMs() + delay) {
    setMouseEnabled(false);
    setMouseChildren(false);
    retry_.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { retry(); });
    if (!tryStart() && delay > 0) retry_.start();
}

EffectSprite::~EffectSprite() {
    if (g_skin && endListener_) g_skin->removeEventListener(endListener_);
}

bool EffectSprite::tryStart() {
    auto clip = RAdaruVoduEffectTool::getEffectMC(url_);
    if (!clip) return false;
    g_skin = clip;
    addChild(clip);
    clip->setFrameRate(frameRate_);
    // Listening starts before play(), so no end of the label is missed.
    endListener_ = clip->addEventListener(rt::LabelEvent::LABEL_END, [this](rt::Event&) { labelEnded(); });
    clip->setPaused(false);
    clip->play(label_, repeat_);
    return true;
}

void EffectSprite::retry() {
    // The window is checked first: with a delay of 120 the tries at 50 and 100 ask the pool, and
    // the one at 150 gives up.
    if (rt::Runtime::get().nowMs() >= windowEnd_) {
        retry_.stop();
        if (auto* p = parent()) p->removeChild(this);
        return;
    }
    if (tryStart()) retry_.stop();
}

void EffectSprite::labelEnded() {
    if (repeat_ <= 0) return;
    if (++plays_ >= repeat_) dispose();
}

void EffectSprite::dispose() {
    if (disposed_) return;
    disposed_ = true;
    retry_.stop();
    removeChildren();
    if (g_skin) {
        // Removed before the clip goes back, or label ends of its next use would still call this
        // sprite.
        g_skin->removeEventListener(endListener_);
        endListener_ = 0;
        RAdaruVoduEffectTool::recoverEffectMC(url_, g_skin);
        g_skin.reset();  // the pool's now
    }
    if (auto* p = parent()) p->removeChild(this);
}
