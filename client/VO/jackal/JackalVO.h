#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A map of the underground fortress: a row of "config/jackalcfg.txt" and
// the progress the fortress packets report for it.
class JackalVO {
public:
    int32_t index = 0;  // position in the file, from 0
    int32_t id = 0;
    int32_t cost = 0;
    std::string name;
    std::string tipNormal;
    std::string tipDisabled;

    // From the server.
    int32_t currentProgress = 0;  // floors cleared in this run; -1: the whole map is cleared
    int32_t totalProgerss = 0;    // floors of the map
    bool isOpenAuto = false;      // the map may be swept (and passed at once)
    int32_t scePassNeedCost = 0;  // pass-now cost as the state carries it (the price asked comes by op 767)
};

using JackalVOPtr = std::shared_ptr<JackalVO>;
