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
std::string prefix(size_t i) { return StringTool::escapeHtml(entry(PREFIX_TEXT, i, false)); }
std::string connector(size_t i) { return entry(CONNECTOR_TEXT, i, true); }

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
    if (m.isGm) return run(c.color, p) + nameLink(GM_COLOR, m.Name, link) + run(GM_COLOR, connector(1));
    if (m.isMy) return run(c.color, p) + connector(3);
    return run(c.color, p) + nameLink(NAME_COLOR, m.Name, link) + connector(1);
}

bool container(const std::string& tag) {
    static const std::array<const char*, 9> names = {"font", "b", "i", "u", "a", "p", "span", "textformat", "li"};
    for (const char* n : names)
        if (tag == n) return true;
    return false;
}

}  // namespace

std::string balance(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    std::vector<std::string> open;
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
        size_t n = 1;
        const bool closing = n < tag.size() && tag[n] == '/';
        if (closing) ++n;
        std::string name;
        while (n < tag.size() && std::isalpha(static_cast<unsigned char>(tag[n])))
            name += char(std::tolower(static_cast<unsigned char>(tag[n++])));
        const bool selfClosing = tag.size() >= 2 && tag[tag.size() - 2] == '/';
        i = close + 1;
        if (!container(name)) {
            out += tag;
            continue;
        }
        if (!closing) {
            out += tag;
            if (!selfClosing) open.push_back(name);
            continue;
        }
        size_t k = open.size();
        while (k > 0 && open[k - 1] != name) --k;
        if (k == 0) continue;  // closes nothing of this body: dropped
        while (open.size() >= k) {
            out += "</" + open.back() + ">";
            open.pop_back();
        }
    }
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out;
}

std::string format(const ChatMessage& message, int32_t k) {
    const std::string body = balance(message.msg);
    if (message.isGm) return head(message) + run(GM_COLOR, body);
    if (k == 4 || k == 11) return head(message) + "<p>" + run(SYSTEM_BODY_COLOR, body) + "</p>";
    return head(message) + body;
}

}  // namespace chatline
