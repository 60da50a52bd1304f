#include "rt/core/EventType.h"

#include <deque>
#include <unordered_map>

namespace rt {

namespace {

struct Table {
    std::unordered_map<std::string, uint32_t> numbers;
    std::deque<std::string> texts;  // by number; a deque keeps the texts in place
    Table() {
        for (const char* frame : {"enterFrame", "exitFrame", "render"}) add(frame);
    }
    uint32_t add(const std::string& text) {
        const auto number = uint32_t(texts.size());
        texts.push_back(text);
        numbers.emplace(text, number);
        return number;
    }
};

Table& table() {
    // Never destroyed: events may be made while statics are torn down.
    static Table* t = new Table;
    return *t;
}

}  // namespace

EventType EventType::of(const std::string& text) {
    Table& t = table();
    auto it = t.numbers.find(text);
    return EventType(it != t.numbers.end() ? it->second : t.add(text));
}

std::optional<EventType> EventType::find(const std::string& text) {
    const Table& t = table();
    auto it = t.numbers.find(text);
    if (it == t.numbers.end()) return std::nullopt;
    return EventType(it->second);
}

const std::string& EventType::text() const { return table().texts[index_]; }

}  // namespace rt
