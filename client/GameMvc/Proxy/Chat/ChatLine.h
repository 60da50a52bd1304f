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
//
// Every line the store files, and every name and server a chat packet
// carries, is cut at read to its bound (at a letter's boundary; a body also
// before a tag the cut would split), with one line a flood.
#include <cstdint>
#include <string>
#include <string_view>

#include "GameMvc/Proxy/Chat/ChatMessage.h"
#include "rt/core/Limits.h"

namespace chatline {

inline rt::Limit lineBytesLimit{"chat.maxLineBytes", 2048};
inline rt::Limit nameBytesLimit{"chat.maxNameBytes", 64};
// Containers open at once in a body; an opening tag deeper than this shows as text.
inline rt::Limit nestedTagsLimit{"chat.maxNestedTags", 32};

// A body (rich text) or a name / server name cut to its bound.
std::string boundBody(std::string body);
std::string boundName(std::string name);
// The message's body, name and server name cut to their bounds.
void bound(ChatMessage& message);
// The next cut or too deep body is told again (a new chat store).
void resetNotices();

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
