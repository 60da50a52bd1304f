#pragma once
// Which shared libraries the test process has loaded, and which it had
// loaded when it started (before any test ran): for tests that a library
// is opened only when it is first needed.
#include <link.h>

#include <string>
#include <string_view>

namespace testsupport {

// True when a loaded object's file name starts with `name` ("libcurl.so").
inline bool libraryLoaded(std::string_view name) {
    struct Search {
        std::string_view name;
        bool found = false;
    } search{name};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            const auto slash = path.find_last_of('/');
            if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
            if (path.substr(0, s->name.size()) == s->name) s->found = true;
            return s->found ? 1 : 0;
        },
        &search);
    return search.found;
}

}  // namespace testsupport
