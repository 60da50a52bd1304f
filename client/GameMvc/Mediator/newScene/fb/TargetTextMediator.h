#pragma once
// The room's goal banner ("TargetTextMediator"): one line of goal text under
// the top bar, on top of the scene layer (above the room and its panels,
// below the HUD and the boards), centred at y 115. "TARGET_TEXT_SHOW" with a
// text shows it, with an empty text hides it.
//
// The banner ("TargetTextSkinClass" of the room library) is built on the
// first text. Requests that arrive while the library is still loading are
// not shown; when it arrives the banner takes the last of them, so a hide
// sent meanwhile (a fight that started) leaves no stale goal on the screen.
#include <memory>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
class TextField;
}  // namespace rt

class TargetTextMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "TargetTextMediator";
    static constexpr const char* SKIN_LIBRARY = "fbSceneSwf";
    static constexpr const char* SKIN = "TargetTextSkinClass";
    static constexpr double Y = 115;

    explicit TargetTextMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void show(const std::string& text);
    const std::shared_ptr<rt::DisplayObject>& banner() const { return banner_; }
    const std::shared_ptr<rt::TextField>& labelText() const { return label_; }
    bool waiting() const { return waiting_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build();
    void place();
    void takeOff();

    std::shared_ptr<rt::DisplayObject> banner_;
    std::shared_ptr<rt::TextField> label_;
    std::string pending_;
    bool waiting_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
