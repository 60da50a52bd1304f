#pragma once
// What the chat window asks of the friends panel it docks: the panel's
// mediator ("SocialMobileMediator1", of the friends feature) takes the
// window's "sociaPanel" as its host once, when the window is built. The
// window finds it by this interface; until the friends feature registers
// it the host stays empty.
#include <memory>

namespace rt {
class DisplayObject;
}

class FriendsPanelDock {
public:
    static constexpr const char* NAME = "SocialMobileMediator1";
    virtual ~FriendsPanelDock() = default;
    virtual void init(const std::shared_ptr<rt::DisplayObject>& host) = 0;
};
