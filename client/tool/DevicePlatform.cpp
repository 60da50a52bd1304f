#include "tool/DevicePlatform.h"

#include <algorithm>

#include "core/Event.h"
#include "core/Runtime.h"
#include "display/Sprite.h"

namespace {

std::shared_ptr<DevicePlatform>& slot() {
    static std::shared_ptr<DevicePlatform> platform;
    return platform;
}

// Stand-in for the platform's overlay: a small panel whose bar shows the
// frame rate of the last second (30 fps fills it).
class DebugOverlay : public rt::Sprite {
public:
    DebugOverlay() {
        addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
        draw(0);
    }

private:
    void onFrame() {
        ++frames_;
        double now = rt::Runtime::get().nowMs();
        if (start_ < 0) start_ = now;
        if (now - start_ >= 1000) {
            draw(frames_ * 1000.0 / (now - start_));
            frames_ = 0;
            start_ = now;
        }
    }
    void draw(double fps) {
        auto& g = graphics();
        g.clear();
        g.beginFill(0x000000, 0.6);
        g.drawRect(0, 0, 70, 14);
        g.endFill();
        g.beginFill(fps >= 24 ? 0x00FF00 : 0xFF0000, 1);
        g.drawRect(2, 2, 66 * std::min(fps, 30.0) / 30.0, 10);
        g.endFill();
    }
    int frames_ = 0;
    double start_ = -1;
};

}  // namespace

DevicePlatform& DevicePlatform::get() {
    auto& p = slot();
    if (!p) p = std::make_shared<DevicePlatform>();
    return *p;
}

void DevicePlatform::install(std::shared_ptr<DevicePlatform> platform) { slot() = std::move(platform); }

DevicePlatform::ScriptResult DevicePlatform::callPageScript(const std::string& function) {
    return {false, "", "no hosting page for " + function};
}

std::shared_ptr<rt::DisplayObject> DevicePlatform::createDebugOverlay() { return rt::make<DebugOverlay>(); }
