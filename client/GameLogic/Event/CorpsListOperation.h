#pragma once
// "CORPS_LIST_OPERATION_S": an operation on a corps of the corps list, by
// the corps' name (1: ask to join it).
#include <cstdint>
#include <string>

struct CorpsListOperation {
    static constexpr int8_t JOIN = 1;
    int8_t operation = 0;
    std::string name;
};
