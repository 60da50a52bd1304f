#include "view/newScene/MountRole.h"

#include "GameLogic/GameConst/GameConst.h"
#include "tool/bitmap/BitmapClipCacher.h"

namespace {

// n of "ms_" + n.
std::string mountNumber(const std::string& mountName) {
    return mountName.rfind("ms_", 0) == 0 ? mountName.substr(3) : mountName;
}

}  // namespace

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
        riderUrl_ = rider;
        LoaderSprite1::setUrl(mountAddress(mountName));
    } else if (rider != riderUrl_) {
        riderUrl_ = rider;
        if (mount_) loadRider();
    }
}

void MountRole::baseInit() {
    if (!baseBitMap) return;
    baseBitMap->setPosition(-baseBitMap->width() / 2, 20 - baseBitMap->height());
    addChildAt(baseBitMap, 0);
}

void MountRole::skinInit(const std::shared_ptr<rt::BitmapClip>& clip) {
    if (destroyed_) return;
    if (mount_ && mount_ != clip) {
        if (rider_) rider_->follow(nullptr);
        mount_->destroy();
    }
    mount_ = clip;
    mount_->setHitByPixels(true);
    queue_.bind(mount_);
    addChildAt(mount_, 0);
    mount_->setFrameRate(3);
    mount_->setPaused(paused_);
    started_.clear();
    if (!paused_ && repeat_ == -1 && !label_.empty()) {
        mount_->setFrameRate(frameRate_);
        start(label_, repeat_, false);
    }
    loadRider();
}

void MountRole::loadRider() {
    auto clip = rt::make<rt::BitmapClip>();
    clip->setHitByPixels(true);
    riderLoading_ = clip;
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    std::weak_ptr<rt::BitmapClip> weakClip = clip;
    clip->addEventListener(rt::Event::COMPLETE, [weak, weakClip](rt::Event&) {
        auto self = std::static_pointer_cast<MountRole>(weak.lock());
        auto c = weakClip.lock();
        if (!self || !c || self->destroyed_ || c != self->riderLoading_) return;
        self->riderLoading_.reset();
        if (self->rider_) self->rider_->destroy();
        self->rider_.reset();
        if (c->totalFrames() == 0 || !self->mount_) return;  // no rider sheet: the mount alone
        self->rider_ = c;
        self->addChildAt(c, self->getChildIndex(self->mount_.get()) + 1);
        c->follow(self->mount_);
        c->setPaused(self->paused_);
    });
    BitmapClipCacher::instance().convertBitmapToRole(riderUrl_, clip);
}

void MountRole::start(const std::string& label, int repeat, bool leadIn) {
    started_ = label;
    const std::string ready = FRAME_LABEL_ready + label;
    if (leadIn && mount_->hasLabel(ready)) {
        queue_.play(ready, 1);
        if (mount_->hasLabel(ready + "1")) queue_.queue(ready + "1", 1, frameRate_);
        queue_.queue(label, repeat, frameRate_);
    } else {
        queue_.play(label, repeat);
    }
}

void MountRole::playLabel(double frameRate, const std::string& label, int repeat) {
    frameRate_ = frameRate;
    label_ = label;
    repeat_ = repeat;
    if (paused_ || !mount_ || destroyed_) return;
    mount_->setFrameRate(frameRate);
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
}

void MountRole::removeSelf() {
    destroyed_ = true;
    role.reset();
    queue_.bind(nullptr);
    if (rider_) rider_->destroy();
    if (mount_) mount_->destroy();
    rider_.reset();
    mount_.reset();
    riderLoading_.reset();
    if (parent()) parent()->removeChild(this);
}
