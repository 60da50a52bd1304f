/*
 * Writes plain trace lines, and sends notices through the facade as an event with the text as its
 * body; both miss notices go out through send.
 */
#include "tool/ConfigNotice.h"

#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "rt/core/Trace.h"
#include "rt/mvc/Facade.h"

namespace ConfigNotice {

void trace(std::string_view line) { rt::traceLine(std::string(line)); }

void send(const std::string& text) { rt::Facade::getInstance().send(EventConst::XML_READ_ERROR_CHAT_ADD, text); }

void missId(long long id, std::string_view word) {
    // The word follows the number directly, without a space.
    send("在配置文件没有找到id为" + std::to_string(id) + std::string(word));
}

void missLevel(long long level, std::string_view word) {
    send("在配置文件没有找到等级为" + std::to_string(level) + std::string(word));
}

}  // namespace ConfigNotice
