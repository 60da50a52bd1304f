#pragma once

#include <string>
#include <string_view>

// Diagnostics of the configuration layer: a plain trace line for broken or
// missing files, and the miss notice that a catalogue lookup sends when it
// finds no row for an id.
namespace ConfigNotice {

// One diagnostic line.
void trace(std::string_view line);

// Sends EventConst::XML_READ_ERROR_CHAT_ADD with the text as its body.
void send(const std::string& text);

// "在配置文件没有找到id为" + id + word, e.g. missId(12, "的将领").
void missId(long long id, std::string_view word);
// "在配置文件没有找到等级为" + level + word.
void missLevel(long long level, std::string_view word);

}  // namespace ConfigNotice
