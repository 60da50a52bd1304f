#pragma once
// "CORPS_LIST_OPERATION_S": an operation on a corps of the corps list, by
// the corps' name (1: ask to join it, 2: withdraw the application, 3: ask
// to join from the corps ranking).
#include <cstdint>
#include <string>

class SendPacket;

struct CorpsListOperation {
    static constexpr int8_t JOIN = 1, WITHDRAW = 2, RANK_JOIN = 3;
    int8_t operation = 0;
    std::string name;
};
// Its op: byte operation, UTF name (RequestBodies.cpp).
void write(SendPacket& p, const CorpsListOperation& body);
