/*
 * Encodes a server record as a JSON object and decodes it again, so both functions must keep to
 * the same four keys.
 */
#include "view/serverlist/ServerVO.h"

nlohmann::json ServerVO::toJson() const { return {{"id", id}, {"name", name}, {"ip", ip}, {"port", port}}; }

std::optional<ServerVO> ServerVO::fromJson(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    auto id = value.find("id"), name = value.find("name"), ip = value.find("ip"), port = value.find("port");
    // A port stored as the text "8001" fails the integer test and the whole record is refused, not
    // partly filled.
    if (id == value.end() || !id->is_number_integer() || name == value.end() || !name->is_string() ||
        ip == value.end() || !ip->is_string() || port == value.end() || !port->is_number_integer())
        return std::nullopt;
    ServerVO vo;
    vo.id = id->get<int32_t>();
    vo.name = name->get<std::string>();
    vo.ip = ip->get<std::string>();
    vo.port = port->get<int32_t>();
    return vo;
}
