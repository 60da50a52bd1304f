#pragma once
// The rich-text line the chat store files for one message: the head (the
// channel prefix of client text 3218 with its brackets as written, the
// sender's name link, the connectors of client text 3219) and the body.
//
// Names and servers come from other players: they are escaped, in the shown
// text and inside the "event:" link target alike, so that any name shows as
// typed and a tap hands the name back. Bodies stay rich text (server lines
// carry links), but each body is balanced: a stray closing tag is dropped,
// an unclosed tag is closed at the body's end and an unfinished tag is shown
// as text, so one line's markup never reaches the head or the next line.
#include <cstdint>
#include <string>
#include <string_view>

#include "GameMvc/Proxy/Chat/ChatMessage.h"

namespace chatline {

inline constexpr uint32_t PREFIX_TEXT = 3218;     // world, scene, private, own system, team, corps, server system
inline constexpr uint32_t CONNECTOR_TEXT = 3219;  // M0 to M3

// The line of a message that arrived as kind `k` (the message's channel is
// already 4 for the local kinds 10 and 11).
std::string format(const ChatMessage& message, int32_t k);

// Rich text whose tags are balanced (see above).
std::string balance(std::string_view body);

// The html of a chat screen showing these lines, oldest first: each line its
// own paragraph.
template <class Lines>
std::string paragraphs(const Lines& lines) {
    std::string html;
    for (const auto& line : lines) html += "<p>" + line + "</p>";
    return html;
}

}  // namespace chatline
