#pragma once
// "CHAT_ADD_MESSAGE_S" (body: the line the player sends). A line within the
// send interval is refused: the waiting text becomes a local warning line
// (kind 11, under system and all) and nothing is sent. A line that passes
// has the listed words filtered out (not for a game master) and enters the
// sent-text history; then it goes out on the op of its channel (1 world
// 1285, 2 scene 1282, 3 private 1281, 6 team 1283, 7 corps 1286): for a
// whisper text server and text name first, then text message, byte 0
// items, byte 0 generals, bool mount shown, bool zippo shown. Another
// channel sends nothing. The line shows when the server sends it back.
#include <cstdint>

#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Command/BodyCommand.h"
#include "GameMvc/Proxy/Chat/ChatMessage.h"

class S_ChatAddMessageCmd : public NoteCommand<PacketConst::CHAT_ADD_SCENE_MESSAGE_S> {
public:
    // The op of a channel's lines, 0 for a channel without one.
    static uint32_t opOf(int32_t channel);

protected:
    void run(const ChatSendVo& line) override;
};
