/*
 * Builds the number as a child centred on the sprite's own origin, so that play() can scale it
 * about its middle. play() chains two tweens, the fade starting when the rise completes, and the
 * end of the fade takes the tip out of its parent.
 */
#include "view/Corps/CorpsBossBloodTip.h"

#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/bitmap/BitmapText.h"

CorpsBossBloodTip::CorpsBossBloodTip(const std::string& text) {
    setMouseEnabled(false);
    setMouseChildren(false);
    auto library = rt::skinLibrary(LIBRARY);
    // Without the library or the glyph picture the tip stays empty and digits_ null; play() still
    // runs, since it animates only the sprite itself.
    if (!library || !library->hasClass(DIGITS)) return;
    digits_ = rt::make<BitmapText>(library->getClass(DIGITS).picture(), DIGIT_WIDTH, DIGIT_HEIGHT, DIGIT_SPACING,
                                   "-0123456789");
    digits_->setText(text);
    digits_->setX(-digits_->width() / 2);
    digits_->setY(-digits_->height() / 2);
    addChild(digits_);
}

void CorpsBossBloodTip::play() {
    setScaleX(0);
    setScaleY(0);
    setAlpha(1);
    // Needs a tip already owned by a shared_ptr; shared_from_this() throws otherwise.
    auto self = std::static_pointer_cast<CorpsBossBloodTip>(shared_from_this());
    // The callbacks hold the tip weakly, so they do not themselves keep it alive.
    std::weak_ptr<CorpsBossBloodTip> weak = self;
    rt::Tween::to(self, RISE_SECONDS, {{"y", y() - RISE}, {"scaleX", 1}, {"scaleY", 1}},
                  {.ease = rt::ease::backOut, .onComplete = [weak] {
                       auto tip = weak.lock();
                       if (!tip) return;
                       rt::Tween::to(tip, FADE_SECONDS, {{"alpha", 0}}, {.onComplete = [weak] {
                                         auto done = weak.lock();
                                         // The tip may have been taken out of its parent before
                                         // the fade ended.
                                         if (done && done->parent()) done->parent()->removeChild(done);
                                     }});
                   }});
}
