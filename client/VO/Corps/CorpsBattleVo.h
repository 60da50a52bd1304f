#pragma once
// One entry of the corps battle's bracket (op 696): the slot it stands in
// (1-30: turn 4 in 1-16, turn 3 in 17-24, turn 2 in 25-28, the final in
// 29-30), the corps' name, whether the slot's match is decided and whether
// the corps won it (false without a result).
#include <cstdint>
#include <string>

class CorpsBattleVo {
public:
    int32_t id = 0;
    std::string corpsName;
    bool hasResult = false;
    bool isWin = false;
};
