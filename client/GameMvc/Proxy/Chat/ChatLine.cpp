/*
 * Turns a chat message into one line of rich text and keeps its body from affecting the markup
 * around it. The raw body and names are cut first by bound; format then joins the head, built from
 * the channel, the sender and the flags, to the body as balance returns it. Names are escaped
 * while the head is built, whereas bodies keep their tags. The three notices are shared by all
 * calls until resetNotices clears them.
 */
#include "GameMvc/Proxy/Chat/ChatLine.h"

#include <array>
#include <cctype>
#include <vector>

#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

namespace chatline {
namespace {

constexpr const char* NAME_COLOR = "#ffe77a";
constexpr const char* GM_COLOR = "#ff0000";
constexpr const char* PRIVATE_COLOR = "#ca328b";
constexpr const char* SYSTEM_BODY_COLOR = "#ffe25a";

// Entry `i` of a comma list of a client text ("" past its end).
std::string entry(uint32_t id, size_t i, bool convert) {
    const auto parts = StringTool::split(ClientText::get(id, convert), ",");
    return i < parts.size() ? parts[i] : std::string();
}
// Escaped so that angle brackets in the prefix text show as characters; connector entries go in as
// they are.
std::string prefix(size_t i) { return StringTool::escapeHtml(entry(PREFIX_TEXT, i, false)); }
std::string connector(size_t i) { return entry(CONNECTOR_TEXT, i, true); }

// Does not escape: the text must already be markup or have been escaped by the caller.
std::string run(std::string_view color, const std::string& text) {
    return "<font color='" + std::string(color) + "'>" + text + "</font>";
}

// An underlined run of a blank and the name as an anchor on "event:" + link.
std::string nameLink(std::string_view color, const std::string& name, const std::string& link) {
    return "<font color='" + std::string(color) +
           "' letterSpacing='0' kerning='0'><u> <a href='event:" + StringTool::escapeHtml(link) + "'>" +
           StringTool::escapeHtml(name) + "</a></u></font>";
}

struct Channel {
    size_t prefix;
    const char* color;
};
// The prefix is a zero-based entry of the prefix text. Channel 4 splits on systemType: 1 takes
// entry 3, any other value entry 6. Channel 7 has no case of its own and takes the default, entry
// 5.
Channel channelOf(const ChatMessage& m) {
    switch (m.channel) {
    case 1: return {0, "#dfdfdf"};
    case 2: return {1, "#ca328b"};
    case 3: return {2, PRIVATE_COLOR};
    case 4: return m.systemType == 1 ? Channel{3, "#ffe25a"} : Channel{6, "#ffa800"};
    case 6: return {4, "#17f5ce"};
    default: return {5, "#00d2ff"};
    }
}

std::string head(const ChatMessage& m) {
    const Channel c = channelOf(m);
    if (m.channel == 4) return run(c.color, prefix(c.prefix));
    const std::string withServer = m.Name + "," + m.serverName;
    if (m.channel == 3) {
        // Name is the partner here, so the link is built even though isMy is set, unlike in the
        // public channels below.
        if (m.isMy)
            return run(PRIVATE_COLOR, prefix(c.prefix) + " ") + connector(0) +
                   nameLink(NAME_COLOR, m.Name, withServer) + run(NAME_COLOR, connector(1));
        const char* color = m.isGm ? GM_COLOR : NAME_COLOR;
        return run(PRIVATE_COLOR, prefix(c.prefix)) + nameLink(color, m.Name, withServer) +
               run(color, " " + connector(2));
    }
    std::string p = prefix(c.prefix);
    if (m.channel == 6) p += "[" + StringTool::escapeHtml(m.serverName) + "]";
    const std::string link = m.channel == 6 ? withServer : m.Name;
    // Tested before isMy, so a game master's own line still shows the name link; other own lines
    // show connector 3 in place of the name.
    if (m.isGm) return run(c.color, p) + nameLink(GM_COLOR, m.Name, link) + run(GM_COLOR, connector(1));
    if (m.isMy) return run(c.color, p) + connector(3);
    return run(c.color, p) + nameLink(NAME_COLOR, m.Name, link) + connector(1);
}

constexpr std::array<std::string_view, 9> CONTAINERS = {"font", "b", "i", "u", "a", "p", "span", "textformat", "li"};
constexpr size_t NOT_A_CONTAINER = CONTAINERS.size();

size_t containerIndex(std::string_view name) {
    for (size_t i = 0; i < CONTAINERS.size(); ++i)
        if (name == CONTAINERS[i]) return i;
    return NOT_A_CONTAINER;
}

rt::LimitNotice bodyNotice, nameNotice, nestingNotice;

// The limit counts the raw bytes, and a text of exactly that size passes whole. Escaping and the
// closing tags that balance adds come later, so a filed line can be longer than the limit.
std::string cutTo(std::string text, const rt::Limit& limit, rt::LimitNotice& notice, bool html) {
    const size_t max = limit.unsignedValue();
    if (text.size() <= max) return text;
    notice.passed(limit, "chat: a text of " + std::to_string(text.size()) + " bytes is cut");
    return html ? StringTool::cutHtml(text, max) : StringTool::cutText(text, max);
}

}  // namespace

std::string boundBody(std::string body) { return cutTo(std::move(body), lineBytesLimit, bodyNotice, true); }
std::string boundName(std::string name) { return cutTo(std::move(name), nameBytesLimit, nameNotice, false); }

void resetNotices() {
    for (auto* notice : {&bodyNotice, &nameNotice, &nestingNotice}) notice->reset();
}

void bound(ChatMessage& message) {
    message.msg = boundBody(std::move(message.msg));
    message.Name = boundName(std::move(message.Name));
    message.serverName = boundName(std::move(message.serverName));
}

// Linear in the body: each container name keeps a count of its open tags,
// so a close with none open is dropped at once, and a close that does match
// pops what it closes (each open is popped once).
std::string balance(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    std::vector<size_t> open;
    std::array<size_t, CONTAINERS.size()> openCount{};
    const size_t maxOpen = nestedTagsLimit.unsignedValue();
    bool tooDeep = false;
    std::string name;
    size_t i = 0;
    while (i < body.size()) {
        const char c = body[i];
        if (c != '<') {
            out += c;
            ++i;
            continue;
        }
        const size_t close = body.find('>', i + 1);
        if (close == std::string_view::npos) {  // an unfinished tag shows as text
            out += StringTool::escapeHtml(body.substr(i));
            break;
        }
        const std::string_view tag = body.substr(i, close - i + 1);
        // Only the letters right after the opening bracket, or after its slash, form the name, in
        // lower case: FONT with attributes gives font, while br is not in the table and its tag is
        // copied unchanged.
        size_t n = 1;
        const bool closing = n < tag.size() && tag[n] == '/';
        if (closing) ++n;
        name.clear();
        while (n < tag.size() && std::isalpha(static_cast<unsigned char>(tag[n])))
            name += char(std::tolower(static_cast<unsigned char>(tag[n++])));
        const bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
        // Moved past the tag before the branches, so that each of them can continue without
        // meeting the same tag again.
        i = close + 1;
        const size_t kind = containerIndex(name);
        if (kind == NOT_A_CONTAINER) {
            out += tag;
            continue;
        }
        if (!closing) {
            // A self-closing container is never pushed, since no closing tag is expected to pop
            // it.
            if (selfClosing) {
                out += tag;
            } else if (open.size() >= maxOpen) {
                tooDeep = true;
                out += StringTool::escapeHtml(tag);
            } else {
                out += tag;
                open.push_back(kind);
                ++openCount[kind];
            }
            continue;
        }
        if (openCount[kind] == 0) continue;  // closes nothing of this body: dropped
        // A count above 0 means that kind is somewhere in open, so back() never meets an empty
        // vector. With b and then i open, a closing b writes the end of i, then the end of b; a
        // later closing i finds its count at 0 and is dropped.
        for (;;) {
            const size_t last = open.back();
            open.pop_back();
            --openCount[last];
            out += "</";
            out += CONTAINERS[last];
            out += '>';
            if (last == kind) break;
        }
    }
    // Innermost first, to keep the nesting valid: with font and then u open, u is closed before
    // font.
    for (auto k = open.rbegin(); k != open.rend(); ++k) {
        out += "</";
        out += CONTAINERS[*k];
        out += '>';
    }
    // Reported after the loop, so a body with many deep tags calls the notice once.
    if (tooDeep) nestingNotice.passed(nestedTagsLimit, "chat: tags nested deeper show as text");
    return out;
}

std::string format(const ChatMessage& message, int32_t k) {
    const std::string body = balance(message.msg);
    if (message.isGm) return head(message) + run(GM_COLOR, body);
    // Tests k and not the message's channel, which is 4 for both local kinds: kind 11 gets the
    // paragraph and the system colour, kind 10 joins its body plain.
    if (k == 4 || k == 11) return head(message) + "<p>" + run(SYSTEM_BODY_COLOR, body) + "</p>";
    return head(message) + body;
}

}  // namespace chatline
