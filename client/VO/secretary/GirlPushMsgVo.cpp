/*
 * Turns a link entry, a loose list of numbers and texts, into its link string and its label. Both
 * go through kindOf to choose the fields and through text to fetch them, so a short entry gives
 * empty strings instead of an out-of-range access.
 */
#include "VO/secretary/GirlPushMsgVo.h"

namespace {

std::string text(const GirlPushMsgVo::Entry& entry, std::size_t index) {
    if (index >= entry.size()) return {};
    if (const auto* n = std::get_if<int32_t>(&entry[index])) return std::to_string(*n);
    return std::get<std::string>(entry[index]);
}

int32_t kindOf(const GirlPushMsgVo::Entry& entry) {
    if (entry.empty()) return 0;
    if (const auto* n = std::get_if<int32_t>(&entry[0])) return *n;
    // A kind may arrive as text; one that is no number or does not fit an int counts as 0 and
    // takes the default branches.
    try {
        return std::stoi(std::get<std::string>(entry[0]));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string GirlPushMsgVo::linkText(const Entry& entry) {
    const int32_t kind = kindOf(entry);
    auto join = [&](std::initializer_list<std::size_t> fields) {
        std::string out;
        for (std::size_t f : fields) {
            // Testing the field as well as the output keeps the separator after an empty first
            // field. Missing fields keep theirs too: [4, "Go"] becomes "4|Go||".
            if (!out.empty() || f != *fields.begin()) out += "|";
            out += text(entry, f);
        }
        return out;
    };
    switch (kind) {
    case CANCEL: return join({0, 1});
    case OPENSHOP:
    case OPENUI:
    case OPENHELP: return join({0, 1, 3});
    case URL: return join({0, 1, 2, 3});
    default: return text(entry, 0);
    }
}

std::string GirlPushMsgVo::label(const Entry& entry) {
    switch (kindOf(entry)) {
    case URL:
    case ITEM:
    case LEVELREWARD: return text(entry, 1);
    default: return text(entry, 2);
    }
}
