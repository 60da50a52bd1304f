#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class FuncVO;
class GeneralVO;
class PlayerVO;

// A scene NPC's offer: its function mark, the gate it leads to, its
// functions and the tasks it gives.
struct GeneralNpc {
    int32_t npcFunImgId = 0;
    int32_t gateId = 0;
    std::vector<std::shared_ptr<FuncVO>> funcs;
    std::vector<int32_t> taskIds;
};

GeneralNpc& npcOf(GeneralVO& general);
const GeneralNpc& npcOf(const GeneralVO& general);
GeneralNpc& npcOf(PlayerVO& player);
const GeneralNpc& npcOf(const PlayerVO& player);
