#pragma once
// What the anti-bot heartbeat (PreventPlugTool) takes from the layers above
// the utilities: the socket, the floating messages' plate and the session
// parameters. GameMvc/Command/PreventPlugSeam.cpp defines these.
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace preventplug {
// The signal frame: an empty request of op PREVENT_PLUG through the socket
// proxy.
void sendSignal();
// The plate of the floating messages.
std::shared_ptr<rt::DisplayObject> messagePlate();
// The period (ms) and the room types of the session parameters, empty
// before they arrive.
int32_t sessionDelay();
std::vector<int32_t> sessionRoomTypes();
}  // namespace preventplug
