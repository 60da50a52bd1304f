#pragma once
// Floating system messages ("FOLLOW_MOUSE_SYSTEM_MESSAGE_ADD", a text):
// short notices that rise in the middle of the screen, rest for two
// seconds and fade away. Every subsystem sends them.
//
// All messages share one stack on the interactive layer (given by the
// layer manager). The newest line is at the bottom; of more than three
// lines the oldest goes. A lone message rises from y 220 to 170 while
// fading in (0.3 s), rests (2 s), rises to 125 while fading to 0.1
// (0.5 s), then the stack empties and hides. A message that arrives while
// the stack rises or rests joins it and restarts the timeline from the
// move to 170; one that arrives during the fade starts a new stack alone.
// The notices are centred across the stage; they do not follow the
// pointer. Neither the stack nor its lines take touches.
#include <memory>
#include <string>

#include "GameMvc/Mediator/LayerUser.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class FollowMouseSystemMessageMediator : public rt::Mediator, public LayerUser {
public:
    static constexpr const char* NAME = "FollowMouseSystemMessageMediator";
    static constexpr int maxCount = 3;
    static constexpr double startY = 220;
    static constexpr double standY = 170;
    static constexpr double endY = 125;
    static constexpr uint32_t TEXT_COLOR = 0xFFD800;

    explicit FollowMouseSystemMessageMediator(const std::string& name = NAME,
                                              std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FollowMouseSystemMessageMediator() override;

    // Takes the container and adds the stack to it.
    void setComponent(std::shared_ptr<rt::Sprite> layer) override;
    // Shows a message; "[" and "]" in it stand for "<" and ">".
    void addMessage(const std::string& message);

    const std::shared_ptr<rt::Sprite>& stack() const { return stack_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    std::shared_ptr<rt::Sprite> makeLine(const std::string& message) const;
    void clear();

    std::shared_ptr<rt::Sprite> stack_;
};
