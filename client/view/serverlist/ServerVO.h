#pragma once
// One game server of the account service's list.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct ServerVO {
    int32_t id = 0;  // the server number
    std::string name;
    std::string ip;  // address of the game server
    int32_t port = 0;

    bool operator==(const ServerVO&) const = default;

    // The store's object encoding: {"id", "name", "ip", "port"}.
    nlohmann::json toJson() const;
    // Nothing unless every member is there with its type.
    static std::optional<ServerVO> fromJson(const nlohmann::json& value);
};
