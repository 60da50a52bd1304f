#pragma once
// The ghost trail of the cross-fire rooms: one shared picture of
// 1250 x 650 in a sprite, over which every listed role leaves a fading
// trail. Each 30 ms tick fades the whole picture once per listed role (red,
// green and blue by 0.9, alpha by 0.85), then draws each role that stands
// on the display tree where it is on the stage (in logical units), even a
// hidden one. Taking a role off clears the whole picture.
#include <memory>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "tool/BasicTimer.h"

namespace rt {
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

class GhostEffect {
public:
    static constexpr int WIDTH = 1250, HEIGHT = 650, TICK_MS = 30;
    static constexpr double FADE_RGB = 0.9, FADE_ALPHA = 0.85;

    static GhostEffect& instance();

    // Lists the role (once) and puts the effect sprite into the parent.
    void register_(const std::shared_ptr<rt::DisplayObject>& role, rt::DisplayObjectContainer& parent);
    // Takes the role off the list; clears the picture when it was listed.
    void removeEffect(const rt::DisplayObject* role);
    void start();
    // Stops, forgets every role and clears the picture.
    void destory();

    const std::shared_ptr<rt::Sprite>& sprite() const { return sprite_; }
    const std::shared_ptr<rt::BitmapData>& bitmapData() const { return pixels_; }
    size_t roleCount() const { return roles_.size(); }
    bool running() const { return timer_.isRunnging(); }

    // Tests: a fresh instance.
    static void reset();

private:
    GhostEffect();
    void tick();
    void clear();

    std::shared_ptr<rt::BitmapData> pixels_;
    std::shared_ptr<rt::Sprite> sprite_;
    std::vector<std::weak_ptr<rt::DisplayObject>> roles_;
    BasicTimer timer_{TICK_MS, 0};
    rt::ListenerScope listeners_;
};
