#pragma once
// The state of the quality-up board, registered under the name "NAME" (the
// text its constant NAME holds): the luck, the required item and its
// count, and the base and added stats. Nothing fills it: no board opens the
// quality-up board.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/mvc/Facade.h"

class GeneralQaulityUpProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "NAME";
    explicit GeneralQaulityUpProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t curLuck = 0;
    int32_t maxLuck = 0;
    int32_t propId = 0;
    int32_t propNum = 0;
    std::vector<int32_t> basePArr;
    std::vector<int32_t> addPArr;
};
