#pragma once
// A four-state button as skins draw them: an up, an over and a down look
// and a hit area, with no named children of its own. It shows one look at a
// time and follows the pointer: over while the pointer rests on it, down
// while it is pressed on it, up otherwise. The hit area (the up look when
// there is none) decides where it takes the pointer.
#include <memory>
#include <string>

#include "rt/display/Sprite.h"

namespace rt {

class SimpleButton : public Sprite {
public:
    SimpleButton(std::shared_ptr<DisplayObject> up = nullptr, std::shared_ptr<DisplayObject> over = nullptr,
                 std::shared_ptr<DisplayObject> down = nullptr, std::shared_ptr<DisplayObject> hit = nullptr);

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> s);
    void setOverState(std::shared_ptr<DisplayObject> s);
    void setDownState(std::shared_ptr<DisplayObject> s);
    void setHitTestState(std::shared_ptr<DisplayObject> s) { hit_ = std::move(s); }

    // A disabled button stays in its up look (it still dispatches events).
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // "up", "over" or "down".
    const std::string& state() const { return state_; }

    bool hitTestContent(Point local, bool shapeFlag) const override;

private:
    void show(const std::string& state);
    std::shared_ptr<DisplayObject> look(const std::string& state) const;
    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    std::string state_ = "up";
    bool enabled_ = true;
    bool pointerOver_ = false;
    bool pressed_ = false;
};

}  // namespace rt
