/*
 * Serves the client, start-up, phone-build and server result texts. The XML tables answer through
 * TextTableXml::lookup, while the server texts are split from a plain file into a map on the first
 * getServerInfo call. The tables and the map live in ConfigCache states, the phone-build table in
 * a state apart from the others. ClientText::get leads to the same client table as getClientInfo.
 */
#include "xmlUtils/InfoXmlUtild.h"

#include <unordered_map>

#include "tool/ClientTextSeam.h"
#include "tool/ConfigCache.h"
#include "tool/StringTool.h"
#include "tool/XmlConvertTool.h"
#include "xmlUtils/TextTableXml.h"

namespace {
struct InfoState {
    TextTableXml client{"config/infocfg.xml"};
    TextTableXml before{"config/infocfgbefore.xml"};
    bool serverLoaded = false;
    std::unordered_map<std::string, std::string> server;
};

struct MobileState {
    TextTableXml mobile{"config/infomobilecfg.xml"};
};

InfoState& info() { return ConfigCache::state<InfoState>(); }

// "error.txt": lines separated by CR LF; code, TAB, text. A later line of
// the same code replaces an earlier one; a line without TAB has no text.
void loadServerTexts(InfoState& s) {
    if (s.serverLoaded) return;
    // Set before the read, so a missing or empty file is not read again while this state lives.
    s.serverLoaded = true;
    const std::string text = XmlConvertTool::getTxtContent("config/error.txt");
    if (text.empty()) return;
    std::string_view rest = text;
    while (true) {
        const size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        const size_t tab = line.find('\t');
        std::string_view code = line.substr(0, tab);
        std::string_view desc;
        if (tab != std::string_view::npos) {
            desc = line.substr(tab + 1);
            // The text ends at a second TAB: a line of 12, TAB, abc, TAB, x stores abc under "12".
            desc = desc.substr(0, desc.find('\t'));
        }
        s.server[std::string(code)] = std::string(desc);
        // The last line has no CR LF after it; substr with npos has already taken all that was
        // left.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
}
}  // namespace

std::string InfoXmlUtild::getClientInfo(uint32_t id, bool convert) { return info().client.lookup(id, convert); }

std::string InfoXmlUtild::getBeforeClientInfo(uint32_t id) { return info().before.lookup(id, true); }

std::string InfoXmlUtild::getServerInfo(uint32_t code) {
    InfoState& s = info();
    loadServerTexts(s);
    const std::string key = std::to_string(code);
    // A code whose stored text is empty gets the same fallback as an unknown code.
    if (auto found = s.server.find(key); found != s.server.end() && !found->second.empty()) {
        return found->second;
    }
    return "未知的错误!!!错误代码" + key;
}

const pugi::xml_document* InfoXmlUtild::xml() { return info().client.document(); }

const pugi::xml_document* InfoXmlUtild::xmlBefore() { return info().before.document(); }

std::string InfoMobileXmlUtild::getClientInfo(uint32_t id, bool convert) {
    return ConfigCache::state<MobileState>().mobile.lookup(id, convert);
}

const pugi::xml_document* InfoMobileXmlUtild::xml() { return ConfigCache::state<MobileState>().mobile.document(); }

std::string ClientText::get(uint32_t id, bool convert) { return InfoXmlUtild::getClientInfo(id, convert); }
