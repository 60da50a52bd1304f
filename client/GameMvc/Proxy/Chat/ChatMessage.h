#pragma once
// A line handed to the chat store (ChatProxy::AddMessage), what the store
// hands the chat screens ("CHAT_CHANGE_MESSAGE"), and a line that the chat
// window sends ("CHAT_ADD_MESSAGE_S").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GeneralVO;
class ItemVo;
class MountVo;
class ZippoVO;

struct ChatMessage {
    ChatMessage() = default;
    // A line without a sender: a system line, a warning, a copy of a notice.
    ChatMessage(int32_t channel_, int32_t systemType_, std::string msg_)
        : channel(channel_), systemType(systemType_), msg(std::move(msg_)) {}

    int32_t channel = 0;     // 1 world, 2 scene, 3 private, 4 system, 6 team, 7 corps; 10, 11 local system kinds
    int32_t systemType = 0;  // 1 for the system lines the client makes
    std::string msg;         // rich text (server lines carry links)
    bool isGm = false;       // the sender is a game master
    std::string Name;        // the sender; in a whisper the player sent, the partner
    std::string serverName;  // the server the name link carries (private and team lines)
    bool isMy = false;       // the player sent this line
    // Attachments as the block readers give them; the store keeps only the
    // formatted line (no screen reads them back).
    std::optional<std::vector<std::shared_ptr<ItemVo>>> items;
    std::optional<std::vector<std::shared_ptr<GeneralVO>>> generalvos;
    std::shared_ptr<MountVo> mountvo;
    std::shared_ptr<ZippoVO> zippovo;
};

// A line the player sends: the channel, the text and, for a whisper, the
// partner's server and name; a shown mount or zippo travels as a flag.
struct ChatSendVo {
    int32_t channel = 0;
    std::string msg;
    std::string sever;
    std::string touserName;
    std::shared_ptr<MountVo> mountvo;
    std::shared_ptr<ZippoVO> zippovo;
};

// A channel's lines, oldest first; nothing while the refresh window is open
// (the screen keeps what it shows).
using ChatLines = std::optional<std::vector<std::string>>;
