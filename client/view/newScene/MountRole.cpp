/*
 * Keeps a mount clip and a rider clip in step. setUrl() starts the mount's load, skinInit() takes
 * the finished clip and replays the stored request, and loadRider() then fetches the rider, which
 * follows the mount's frames. Labels go through queue_, and the mount's label starts come back to
 * labelStarted() for the effects. After removeSelf() the destroyed_ flag makes late loads and
 * further requests do nothing.
 */
#include "view/newScene/MountRole.h"

#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/GameConst.h"
#include "rt/mvc/Facade.h"
#include "tool/ShakeEffect.h"
#include "tool/bitmap/BitmapClipCacher.h"
#include "view/newScene/Role.h"

namespace {

// n of "ms_" + n.
std::string mountNumber(const std::string& mountName) {
    // "ms_12" gives "12"; a name without the prefix is used whole.
    return mountName.rfind("ms_", 0) == 0 ? mountName.substr(3) : mountName;
}

// The game's root, which the take-off of a mount 9 shakes.
std::shared_ptr<rt::DisplayObject> screenRoot() {
    return GameConst::root ? GameConst::root->shared_from_this() : nullptr;
}

}  // namespace

bool MountRole::hasRider(const std::string& mountAddress) {
    if (mountAddress.empty()) return true;
    const char last = mountAddress.back();
    // Only the last digit counts: "ms_12" has a rider, "ms_13" has none.
    return !(last >= '3' && last <= '9');
}

std::string MountRole::mountAddress(const std::string& mountName) {
    return "mount/" + mountNumber(mountName) + "/" + mountName;
}

std::string MountRole::riderAddress(const std::string& mountName, const std::string& riderName) {
    return "mount/" + mountNumber(mountName) + "/" + riderName;
}

std::shared_ptr<MountRole> MountRole::create(const std::string& mountName, const std::string& riderName,
                                             std::string baseUrl) {
    auto mount = std::make_shared<MountRole>(std::move(baseUrl));
    mount->setUrl(mountName, riderName);
    return mount;
}

MountRole::MountRole(std::string baseUrl) : LoaderSprite1("", std::move(baseUrl)) {}

MountRole::~MountRole() = default;

void MountRole::setUrl(const std::string& mountName, const std::string& riderName) {
    if (destroyed_) return;
    const std::string rider = GameConst::SWF_URL + riderAddress(mountName, riderName);
    if (mountName != mountName_) {
        mountName_ = mountName;
        // Stored before the mount's load starts, because skinInit() ends in loadRider(), which
        // reads it.
        riderUrl_ = rider;
        LoaderSprite1::setUrl(mountAddress(mountName));
    } else if (rider != riderUrl_) {
        riderUrl_ = rider;
        // Without a mount clip there is nothing to follow yet; the mount's arrival will load the
        // rider from the new address.
        if (mount_) loadRider();
    }
}

void MountRole::baseInit() {
    if (!baseBitMap) return;
    // A base 60 high is placed at y -40, so its lower edge lies at 20.
    baseBitMap->setPosition(-baseBitMap->width() / 2, 20 - baseBitMap->height());
    addChildAt(baseBitMap, 0);
}

void MountRole::skinInit(const std::shared_ptr<rt::BitmapClip>& clip) {
    if (destroyed_) return;
    // The old clip is released by the listener, the rider and the queue before it is destroyed, so
    // none of them keeps working with a dead clip.
    if (mount_ && mount_ != clip) {
        if (startListener_) mount_->removeEventListener(startListener_);
        if (rider_) rider_->follow(nullptr);
        queue_.bind(nullptr);
        mount_->destroy();
    }
    mount_ = clip;
    mount_->setHitByPixels(true);
    queue_.bind(mount_);
    addChildAt(mount_, 0);
    // The listener holds the view weakly, so the clip does not keep its own owner alive.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    startListener_ = mount_->addEventListener(rt::LabelEvent::LABEL_START, [weak](rt::Event& e) {
        if (auto self = std::static_pointer_cast<MountRole>(weak.lock()))
            self->labelStarted(e.as<rt::LabelEvent>()->label);
    });
    mount_->setFrameRate(3);
    mount_->setPaused(paused_);
    // A new clip has started nothing; a leftover label here could make playLabel() take it for one
    // already under way.
    started_.clear();
    // Only endless labels are replayed; a request with a fixed number of passes is not repeated on
    // a clip that arrives late.
    if (!paused_ && repeat_ == -1 && !label_.empty()) {
        mount_->setFrameRate(frameRate_);
        start(label_, repeat_, false);
    }
    loadRider();
}

void MountRole::dropRider() {
    // Forgetting the pending clip makes its COMPLETE handler return early, so a cancelled rider
    // cannot appear.
    riderLoading_.reset();
    if (!rider_) return;
    rider_->follow(nullptr);
    rider_->destroy();
    rider_.reset();
}

void MountRole::loadRider() {
    if (!hasRider(url())) {
        dropRider();
        return;
    }
    auto clip = rt::make<rt::BitmapClip>();
    clip->setHitByPixels(true);
    riderLoading_ = clip;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    std::weak_ptr<rt::BitmapClip> weakClip = clip;
    clip->addEventListener(rt::Event::COMPLETE, [weak, weakClip](rt::Event&) {
        auto self = std::static_pointer_cast<MountRole>(weak.lock());
        auto c = weakClip.lock();
        // If another rider was asked for meanwhile, riderLoading_ holds a different clip and this
        // result is ignored.
        if (!self || !c || self->destroyed_ || c != self->riderLoading_) return;
        // The former rider stays in view until this point, so a change of rider leaves no gap
        // while the sheet loads.
        self->dropRider();
        if (c->totalFrames() == 0 || !self->mount_) return;  // no rider sheet: the mount alone
        self->rider_ = c;
        // One index above the mount draws the rider directly over it.
        self->addChildAt(c, self->getChildIndex(self->mount_.get()) + 1);
        c->follow(self->mount_);
        c->setPaused(self->paused_);
    });
    // Comes last, so that riderLoading_ and the listener are in place whenever COMPLETE is sent.
    BitmapClipCacher::instance().convertBitmapToRole(riderUrl_, clip);
}

void MountRole::labelStarted(const std::string& label) {
    const bool robot = isMount(ROBORT);
    if (robot) {
        // Stopping at each label start ends the shake as soon as "readyrun" gives way to the next
        // label.
        ShakeEffect::stopShake(screenRoot());
        if (label == Role::FRAME_LABEL_readyrun) ShakeEffect::startShake(screenRoot());
    }
    if ((robot || isMount(AIRPLANE)) && label == Role::FRAME_LABEL_readyrun1)
        if (auto owner = role.lock()) rt::Facade::getInstance().send(EventConst::SENCE_ROLE_MOVE_EFFECT, owner);
}

void MountRole::start(const std::string& label, int repeat, bool leadIn) {
    started_ = label;
    const std::string ready = FRAME_LABEL_ready + label;
    // For "run" the order is "readyrun" once, "readyrun1" once if the sheet has it, then "run"
    // with the wanted repeat count.
    if (leadIn && mount_->hasLabel(ready)) {
        // play() empties the queue, so it has to come before the entries queued behind it.
        queue_.play(ready, 1);
        if (mount_->hasLabel(ready + "1")) queue_.queue(ready + "1", 1, frameRate_);
        queue_.queue(label, repeat, frameRate_);
    } else {
        queue_.play(label, repeat);
    }
}

void MountRole::playLabel(double frameRate, const std::string& label, int repeat) {
    // Stored before the checks below, so that skinInit() can use a request made before the sheet
    // was there.
    frameRate_ = frameRate;
    label_ = label;
    repeat_ = repeat;
    if (paused_ || !mount_ || destroyed_) return;
    mount_->setFrameRate(frameRate);
    // started_ holds the label itself during its lead-in too, so asking for "run" again while
    // "readyrun" plays does not restart the take-off.
    if (label == started_ && mount_->isPlaying()) return;
    start(label, repeat, true);
}

void MountRole::queuePlay(const std::string& label, int repeat, double frameRate) {
    if (paused_ || !mount_ || destroyed_) return;
    queue_.queue(label, repeat, frameRate);
}

void MountRole::setPaused(bool paused) {
    paused_ = paused;
    if (mount_) mount_->setPaused(paused);
    if (rider_) rider_->setPaused(paused);
    if (paused && isMount(ROBORT)) ShakeEffect::stopShake(screenRoot());
}

void MountRole::removeSelf() {
    // Set first, so that nothing called during the teardown can load or play again.
    destroyed_ = true;
    role.reset();
    queue_.bind(nullptr);
    dropRider();
    if (mount_) {
        if (startListener_) mount_->removeEventListener(startListener_);
        mount_->destroy();
    }
    mount_.reset();
    ShakeEffect::stopShake(screenRoot());
    // Last, because the parent may hold the final reference to this view and no member may be used
    // afterwards.
    if (parent()) parent()->removeChild(this);
}
