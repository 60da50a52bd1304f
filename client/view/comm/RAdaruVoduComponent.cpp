/*
 * Fills each new sheet in a clip off screen and swaps it in only once it is complete, so a clip
 * already on show keeps playing meanwhile. setSheet parks the new clip in pending_, and its
 * COMPLETE listener hands it to filled() only while it is still the pending one. filled() then
 * does the swap, starts the label and reports completion.
 */
#include "view/comm/RAdaruVoduComponent.h"

#include "GameLogic/GameConst/GameConst.h"
#include "tool/bitmap/BitmapClipCacher.h"

RAdaruVoduComponent::RAdaruVoduComponent(std::string label, bool forwardLabelEnd)
    : label_(std::move(label)), forwardLabelEnd_(forwardLabelEnd) {}

RAdaruVoduComponent::~RAdaruVoduComponent() = default;

void RAdaruVoduComponent::setSheet(const std::string& name) {
    auto clip = rt::make<rt::BitmapClip>();
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    std::weak_ptr<rt::BitmapClip> weakClip = clip;
    clip->addEventListener(rt::Event::COMPLETE, [this, self, weakClip](rt::Event&) {
        auto alive = self.lock();
        auto c = weakClip.lock();
        // With sheet A asked for and then B, pending_ is B, so A's completion ends here.
        if (!alive || !c || c != pending_) return;
        pending_.reset();
        filled(c);
    });
    // Set before the conversion starts: a fill that completed inside the call would otherwise fail
    // the comparison with pending_.
    pending_ = clip;
    BitmapClipCacher::instance().convertBitmapToRole(GameConst::SWF_URL + name, clip);
}

void RAdaruVoduComponent::filled(const std::shared_ptr<rt::BitmapClip>& clip) {
    // Tested before the old clip is destroyed, so a sheet without the label leaves that clip on
    // show.
    if (!clip->hasLabel(label_)) return;
    if (clip_) clip_->destroy();
    clip_ = clip;
    addChild(clip_);
    clip_->setFrameRate(FRAME_RATE);
    if (forwardLabelEnd_) {
        std::weak_ptr<rt::DisplayObject> self = weak_from_this();
        clip_->addEventListener(rt::LabelEvent::LABEL_END, [this, self](rt::Event& e) {
            auto alive = self.lock();
            auto* end = dynamic_cast<rt::LabelEvent*>(&e);
            if (!alive || !end) return;
            rt::LabelEvent forwarded(rt::LabelEvent::LABEL_END, end->label);
            dispatchEvent(forwarded);
        });
    }
    clip_->play(label_, -1);
    dispatchEvent(rt::Event::COMPLETE);
}
