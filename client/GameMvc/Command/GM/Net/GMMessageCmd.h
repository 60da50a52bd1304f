#pragma once
// "GM_SEND_MESSAGE_S": what the player typed after "/gm " in the chat. Three
// tester tools run in the client and send nothing:
//   "memory"            the frame-rate and memory overlay, shown or toggled;
//   "guide N"           the field's next entry counts as its first fight and
//                       tutorial guide N starts (N not a number: guide 0);
//   "open N"            the feature-unlock board presents introduction N.
// The words are split at single spaces; "guide" and "open" take exactly two
// words. Any other text goes unchanged to the server as the GM request (op
// GM), which decides what it means: the client reads nothing else out of
// it.
#include <string>

#include "GameLogic/GameConst/packet_ops/Session.h"
#include "GameMvc/Command/RequestCommand.h"

class GMMessageCmd : public RequestCommand<PacketConst::GM_SEND_MESSAGE_S> {
public:
    static constexpr const char* MEMORY = "memory";
    static constexpr const char* GUIDE = "guide";
    static constexpr const char* OPEN = "open";

protected:
    void run(const std::string& text) override;

private:
    void startGuide(const std::string& number);
    void presentFeature(const std::string& number);
};
