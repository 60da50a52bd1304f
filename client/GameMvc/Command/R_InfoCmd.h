#pragma once
// "INFO_R": a text the server asks the client to show. The body is a text
// kind (1: a server result code follows, shown as its result text; 2: the
// text follows; anything else: the empty text, nothing follows), display
// flags, and one more byte when the body has it (its value is not used).
//
// Flags, each acted on when set, in this order: 1 a system line in the
// chat store (the chat window gets the system channel's lines when it shows
// that channel), 2 a masked alert with the confirm button only, 4 a
// floating system message. A short body shows nothing.
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"

class R_InfoCmd : public ReplyCommand {
public:
    enum Kind : int8_t { RESULT_CODE = 1, TEXT = 2 };
    enum Flag : int8_t { CHAT = 1, ALERT = 2, FLOATING = 4 };

    struct Info {
        std::string text;
        int8_t flags = 0;
    };
    // The fields of the body; throws PacketUnderflow on a short one.
    static Info readInfo(RecvPacket& packet);

protected:
    void read(RecvPacket& packet) override;
};
