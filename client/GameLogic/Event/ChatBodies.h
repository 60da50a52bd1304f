#pragma once
// Bodies of the notifications other screens send the chat window and the
// player menu: "CHAT_WHISPER_SHOW" (WhisperShow), "CHAT_CHANGECHANNEL"
// (ChatChannelSwitch), "CHAT_SENDMSG" (ChatPost) and
// "CHAT_PLAYER_MENU_SHOW" (PlayerMenuRequest). The names declare these
// types (EventConst.tsv); only this header defines them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class MountVo;
class ZippoVO;
namespace rt {
class DisplayObject;
}

// "CHAT_WHISPER_SHOW": the text for the input line ("/" + name + " ") and,
// when the partner plays on another server, that server. A bare text (the
// form most senders have) converts to it.
struct WhisperShow {
    WhisperShow(std::string text_) : text(std::move(text_)) {}  // not explicit: a bare text is this
    WhisperShow(std::string text_, std::string server_) : text(std::move(text_)), server(std::move(server_)) {}
    std::string text;
    std::optional<std::string> server;  // none: the player's own server
};

// "CHAT_CHANGECHANNEL": open the chat on a channel (3 private, with the
// whisper text "/" + name + " " for the input line).
struct ChatChannelSwitch {
    int32_t channel = 0;
    std::string text;
};

// "CHAT_SENDMSG": a line another screen posts. Mount and zippo lines name
// the record in brackets and go on the window's send channel, a world line
// (the corps advertisement) goes to channel 1 whatever that is, a plain
// line is its text on the send channel.
struct ChatPost {
    enum class Kind : int32_t { Plain = 0, Mount = 1, World = 2, Zippo = 3 };
    static ChatPost plain(std::string text) { return {Kind::Plain, std::move(text), nullptr, nullptr}; }
    static ChatPost world(std::string html) { return {Kind::World, std::move(html), nullptr, nullptr}; }
    static ChatPost ofMount(std::shared_ptr<MountVo> m) { return {Kind::Mount, {}, std::move(m), nullptr}; }
    static ChatPost ofZippo(std::shared_ptr<ZippoVO> z) { return {Kind::Zippo, {}, nullptr, std::move(z)}; }

    Kind kind = Kind::Plain;
    std::string text;  // Plain and World
    std::shared_ptr<MountVo> mount;
    std::shared_ptr<ZippoVO> zippo;
};

// "CHAT_PLAYER_MENU_SHOW": a tapped player name. `Sever` only for a name
// that came with a server (private and team lines); `type` 1 from the chat
// window, 2 from the mini chat; `skin` the view that holds the tapped text.
struct PlayerMenuRequest {
    std::string Name;
    std::optional<std::string> Sever;
    int32_t type = 0;
    std::shared_ptr<rt::DisplayObject> skin;
};
