#pragma once
// Bodies of the general boards' notifications: the list selection and the
// rename request. The names declare these types (EventConst.tsv,
// packet_ops.tsv); only this header defines them.
#include <cstdint>
#include <string>

class SendPacket;

// "GENERALLIST_SELECT_ITEM": a list cell of a general board was chosen.
// `boardKind` 0 is the own board, 1 the other player's card board.
struct GeneralSelection {
    int32_t boardKind = 0;
    int32_t generalId = 0;
    bool operator==(const GeneralSelection&) const = default;
};

// "CHANGE_GENERAL_NAME_S": a fighting general is to be called `name`.
struct GeneralRename {
    int32_t generalId = 0;
    std::string name;
    bool operator==(const GeneralRename&) const = default;
};
// Its op: int general, UTF name (RequestBodies.cpp).
void write(SendPacket& p, const GeneralRename& body);
