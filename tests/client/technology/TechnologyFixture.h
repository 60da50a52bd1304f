#pragma once
// The energy transform over a recording connection: the HUD, the library
// "technologySwf", the player with army votes and the furthest gate set,
// and the technology packets built field by field.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/TechnologyProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/BubbleDialogueTool.h"

namespace technology {

constexpr uint16_t OP_INIT = 258, OP_LEVEL = 259, OP_VIP = 303;

// One technology row of the packets.
struct Row {
    int32_t id = 0, level = 1, progress = 0, cost = 0;
};

inline void put(hud::Fields& f, const std::vector<Row>& rows) {
    f.byte(int(rows.size()));
    for (const Row& r : rows) f.intv(r.id).intv(r.level).intv(r.progress).intv(r.cost);
}

// TECH_INIT: state, rows, power, the award (when the state is not 0), auto.
inline nettest::Bytes init(int state, const std::vector<Row>& rows, int32_t power, int32_t awardId = 1,
                           int32_t awardCost = 0, bool autoFlag = false) {
    hud::Fields f;
    f.byte(state);
    put(f, rows);
    f.intv(power);
    if (state != 0) f.intv(awardId).intv(awardCost);
    f.byte(autoFlag ? 1 : 0);
    return f;
}

// The study reply: kind 1, success, the row, power, state, the award at 1.
inline nettest::Bytes studied(const Row& row, int32_t power, int state, int32_t awardId = 1, int32_t awardCost = 0) {
    hud::Fields f;
    f.byte(1).byte(1).intv(row.id).intv(row.level).intv(row.progress).intv(row.cost).intv(power).byte(state);
    if (state == 1) f.intv(awardId).intv(awardCost);
    return f;
}

inline nettest::Bytes refused() { return hud::Fields().byte(1).byte(0); }

// The claim reply: kind 2, rows, power.
inline nettest::Bytes claimed(const std::vector<Row>& rows, int32_t power) {
    hud::Fields f;
    f.byte(2);
    put(f, rows);
    f.intv(power);
    return f;
}

// Six technologies of the shipped table (gates 3, 5, 4, 2, 1, 3), each
// costing 100 army votes.
inline std::vector<Row> sixRows() {
    return {{1, 1, 20, 100}, {2, 1, 0, 100}, {3, 1, 0, 100}, {4, 1, 0, 100}, {5, 1, 0, 100}, {6, 1, 0, 100}};
}

class TechnologyTest : public hud::WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        rt::registerSkinLibrary("technologySwf",
                                rt::SkinLibrary::load(std::string(GAME_SOURCE_DIR) + "/res/skins/technologySwf.xml"));
        showHud();
        requests();
        proxy = rt::find<TechnologyProxy>();
        ASSERT_TRUE(proxy);
        player = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(player);
        valuesOf(*player).armyVotes = 5000;
        rt::find<MapGateProxy>()->maxNote = 5;
    }
    void TearDown() override {
        rt::Tween::killAll();
        BubbleDialogueTool::clearAll();
        WireTest::TearDown();
    }
    std::vector<uint32_t> ids() const {
        std::vector<uint32_t> out;
        for (const auto& t : proxy->technologyList) out.push_back(t->id);
        return out;
    }
    std::shared_ptr<TechnologyProxy> proxy;
    PlayerVOPtr player;
};

}  // namespace technology
