#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pugi {
class xml_document;
}

// One text table of the form <root><item id="…" desc="…"/>…</root>: the
// document, an id index built when it is read, and the cache of looked-up
// texts. Used by the client, start-up and phone-build text readers.
class TextTableXml {
public:
    explicit TextTableXml(std::string fileName) : fileName_(std::move(fileName)) {}

    // The text of the first item with that id (its id attribute read as a
    // number), converted when asked; "" when none. Non-empty results are cached.
    std::string lookup(uint32_t id, bool convert);

    const pugi::xml_document* document();

private:
    void load();

    std::string fileName_;
    bool loaded_ = false;
    std::string failedRoot_;
    std::shared_ptr<const pugi::xml_document> doc_;
    std::unordered_map<uint32_t, std::string_view> index_;
    std::unordered_map<uint32_t, std::string> cache_;
};
