/*
 * Builds trails by never wiping the picture between ticks: what is there dims, and the roles are
 * painted on top. register_ lists a role and places the sprite, but nothing is drawn until start()
 * runs the timer. Roles are held weakly, so listing one does not keep it alive. An expired entry
 * stays listed, and still counts for a fade, until removeEffect or destory drops it.
 */
#include "view/crossFire/GhostEffect.h"

#include <algorithm>
#include <cstdint>

#include "GameLogic/ClassReset.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Sprite.h"
#include "tool/IosTool.h"

namespace {
// A static inside a function is made on first use, so it is ready even for a call during static
// initialisation.
std::unique_ptr<GhostEffect>& slot() {
    static std::unique_ptr<GhostEffect> effect;
    return effect;
}

// Premultiplied pixels: each colour channel takes both factors.
void fade(rt::BitmapData& pixels) {
    // 0.9 * 0.85 = 0.765, so opaque white (255 in each channel) becomes alpha 216 and colour 195
    // after one fade.
    const double rgb = GhostEffect::FADE_RGB * GhostEffect::FADE_ALPHA;
    uint32_t* p = pixels.data();
    const size_t n = size_t(pixels.width()) * size_t(pixels.height());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t v = p[i];
        if (v == 0) continue;
        // Cutting off the fraction takes at least 1 from any alpha above 0, so a trail does reach
        // 0 and is then skipped.
        const auto a = uint32_t(double(v >> 24) * GhostEffect::FADE_ALPHA);
        const auto r = uint32_t(double((v >> 16) & 0xff) * rgb);
        const auto g = uint32_t(double((v >> 8) & 0xff) * rgb);
        const auto b = uint32_t(double(v & 0xff) * rgb);
        // No colour may exceed alpha in premultiplied pixels, hence the limit on each channel.
        p[i] = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
    }
    pixels.touch();
}
}  // namespace

GhostEffect& GhostEffect::instance() {
    auto& effect = slot();
    if (!effect) effect.reset(new GhostEffect());
    return *effect;
}

void GhostEffect::reset() { slot().reset(); }

GhostEffect::GhostEffect()
    : pixels_(std::make_shared<rt::BitmapData>(WIDTH, HEIGHT, true, 0)), sprite_(rt::make<rt::Sprite>()) {
    sprite_->addChild(rt::make<rt::Bitmap>(pixels_));
    sprite_->setMouseEnabled(false);
    sprite_->setMouseChildren(false);
    // listeners_ is declared after timer_, so it is destroyed first, while the timer still exists.
    listeners_.listen(timer_, rt::TimerEvent::TIMER, [this](rt::Event&) { tick(); });
}

void GhostEffect::register_(const std::shared_ptr<rt::DisplayObject>& role, rt::DisplayObjectContainer& parent) {
    if (!role) return;
    const bool listed = std::any_of(roles_.begin(), roles_.end(), [&](const auto& r) { return r.lock() == role; });
    if (!listed) roles_.push_back(role);
    // There is one sprite for all roles, so registering with another parent moves the whole
    // picture there.
    if (sprite_->parent() != &parent) parent.addChild(sprite_);
}

void GhostEffect::removeEffect(const rt::DisplayObject* role) {
    const auto before = roles_.size();
    // Expired roles are dropped along the way, and that alone also clears the picture.
    std::erase_if(roles_, [&](const auto& r) { return r.expired() || r.lock().get() == role; });
    if (roles_.size() != before) clear();
}

void GhostEffect::start() {
    if (!timer_.isRunnging()) timer_.start();
}

void GhostEffect::destory() {
    timer_.stop();
    roles_.clear();
    clear();
}

void GhostEffect::clear() { pixels_->fillRect(pixels_->rect(), 0); }

void GhostEffect::tick() {
    // Loops over a copy, so a change to roles_ during a drawing cannot invalidate the loop.
    for (const auto& weak : std::vector(roles_)) {
        // With two roles an old trail keeps 0.85 * 0.85 = 0.7225 of its alpha per tick, and the
        // first role's fresh image is faded once before the second is drawn.
        fade(*pixels_);
        auto role = weak.lock();
        if (!role || !role->parent()) continue;
        const rt::Point at = role->localToGlobal({0, 0});
        // Scales stage coordinates to those of the picture: at a pointScale of 0.5, x 400 lands on
        // 200.
        const auto m = rt::Matrix::translation(at.x * IosTool::pointScale, at.y * IosTool::pointScale);
        // A hidden role is drawn too.
        const bool shown = role->visible();
        role->setVisible(true);
        pixels_->draw(*role, m);
        role->setVisible(shown);
    }
}

GAME_CLASS_RESET(GhostEffect, Game) { GhostEffect::reset(); }
