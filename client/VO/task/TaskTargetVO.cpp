/*
 * Builds the markup line of a task target: the text in grey, then a progress mark whose form
 * depends on the target kind. targetStr1 first wraps the name in a link where one applies, then
 * hands it to getTargetStr, so the link ends up inside the grey font tag.
 */
#include "VO/task/TaskTargetVO.h"

#include "tool/ClientTextSeam.h"

namespace {

enum class Mark { DoneOrNot, None, Count };

Mark markOf(int32_t kind) {
    switch (kind) {
    case 8:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 22:
    case 26:
    case 27:
    case 28: return Mark::DoneOrNot;
    case 6:
    case 9:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case 24: return Mark::None;
    default: return Mark::Count;
    }
}

// The text goes in unescaped, which lets a ready-made link pass through as markup.
std::string coloured(const std::string& text, const char* colour) {
    return "<font color='" + std::string(colour) + "'>" + text + "</font>";
}

std::string link(const std::string& href, const std::string& text) {
    return "<a href='" + href + "'><u>" + text + "</u></a>";
}

}  // namespace

std::string TaskTargetVO::getTargetStr(const std::string& text) const {
    std::string mark;
    switch (markOf(type)) {
    case Mark::DoneOrNot: mark = "(" + ClientText::get(finished() ? 471 : 472) + ")"; break;
    case Mark::None: break;
    // With count 3 and maxCount 5 this gives "(3/5)", in red because the target is unfinished.
    case Mark::Count: mark = "(" + std::to_string(count) + "/" + std::to_string(maxCount) + ")"; break;
    }
    std::string line = coloured(text, "#c2c2c2");
    if (!mark.empty()) line += coloured(mark, finished() ? "#25c206" : "#f20707");
    return line;
}

std::string TaskTargetVO::targetStr1() const {
    if (finished()) return getTargetStr(name);
    // A trace takes precedence over the kind 28 link below. Search type 2, id 15, task 301 and
    // gate type 1 give "event:2and15and301and1".
    if (searchType > 0)
        return getTargetStr(link("event:" + std::to_string(searchType) + "and" + std::to_string(searchId) + "and" +
                                     std::to_string(taskId) + "and" + std::to_string(searchGateType),
                                 name));
    if (type == 28) return getTargetStr(link("event:collectand" + std::to_string(taskId), name));
    return getTargetStr(name);
}
