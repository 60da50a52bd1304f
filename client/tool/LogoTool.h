#pragma once
// The launcher's splash picture, removed once the game proper has started.
#include <memory>

namespace rt {
class DisplayObject;
}

class LogoTool {
public:
    static LogoTool& instance();

    // The splash the launcher shows (a picture, possibly inside a container).
    void show(std::shared_ptr<rt::DisplayObject> splash);
    // When a splash is held: frees its picture's pixels and takes it off the
    // display. Otherwise nothing.
    void hide();
    const std::shared_ptr<rt::DisplayObject>& splash() const { return splash_; }

private:
    std::shared_ptr<rt::DisplayObject> splash_;
};
