#pragma once
// The last whisper partners, oldest first, at most five, no name twice: a
// partner again moves to the end.
#include <cstddef>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

class RecentContactsProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "RecentContactsProxy";
    static constexpr size_t MaxCount = 5;

    explicit RecentContactsProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    void addName(const std::string& name);
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};
