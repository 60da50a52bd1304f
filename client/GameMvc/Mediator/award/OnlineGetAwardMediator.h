#pragma once
// The pending-reward strip under the HUD's pending-reward button: the HUD's
// clip "onlineAward_mc" with one button per reward type ("btn1" to "btn11")
// above its bar "bottom_mc". `show` lays out one button per pending reward,
// 73 px apart on a bar 73 x n + 19 px wide centred on the strip, and places
// the strip at the HUD button (+26, +60); rolling out of it hides it. A tap
// shows the reward's text with one Yes, which claims it.
#include <array>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class OnlineGetAwardMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "OnlineGetAwardMediator";
    static constexpr int TYPES = 11;
    static constexpr int STEP = 73, BAR_EXTRA = 19, FIRST_X = 13;
    static constexpr double OFFSET_X = 26, OFFSET_Y = 60;

    explicit OnlineGetAwardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    // Lays out and shows the strip; nothing while no reward is pending.
    virtual void show();
    void hide();
    // The reward type's button (1 to 11), or none.
    std::shared_ptr<rt::DisplayObject> button(int type) const;
    std::shared_ptr<rt::DisplayObject> bar() const { return bar_; }

    // The HUD's pending-reward button the strip stands under (the HUD sets
    // it with the view).
    std::shared_ptr<rt::DisplayObject> hudButton;

private:
    void tap(int type);

    std::array<std::shared_ptr<rt::DisplayObject>, TYPES> buttons_{};
    std::shared_ptr<rt::DisplayObject> bar_;
    rt::ListenerScope events_;
};
