#pragma once
// The bodies of the system lines that the chat store holds: each line
// without its head (the channel prefix) and the paragraph that wraps the
// body, as the producer handed it; a line of another form stays whole.
// Lines: the store's list or the list of a "CHAT_CHANGE_MESSAGE".
#include <string>
#include <vector>

namespace testsupport {

template <class Lines>
std::vector<std::string> chatBodies(const Lines& lines) {
    static const std::string open = "<p><font color='#ffe25a'>", close = "</font></p>";
    std::vector<std::string> out;
    for (const auto& line : lines) {
        const size_t at = line.find(open);
        if (at == std::string::npos || !line.ends_with(close)) {
            out.push_back(line);
            continue;
        }
        const size_t from = at + open.size();
        out.push_back(line.substr(from, line.size() - close.size() - from));
    }
    return out;
}

}  // namespace testsupport
