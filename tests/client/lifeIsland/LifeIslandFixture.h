/*
 * Gives the life island tests one starting state, the bodies of the packets they feed in, and
 * helpers to open the map and read the chain. SetUp fills the proxy's island list and the player's
 * own values directly, while the tests then change that state through replies and notes. The
 * islands and the player stay shared pointers into the client, so a test sees what a handler did
 * by reading them again. SetUp ends by emptying the list of sent packets, which lets a test
 * compare requests() with its own sends alone.
 */
#pragma once
// Life island against a connected client: the player "Me" at VIP 4 with
// gold, the library "lifeislandswf", a chain of twelve islands and three
// forts made here (the shipped table holds only the first islands), and
// the bodies of the island packets.
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/lifeIsland/LifeIslandMapMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/lifeIsland/LifeIslandMapProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"

namespace hud {

// ENTER, BATTLE_START and CLAIM are compared with what the client sends; the others arrive through
// reply().
inline constexpr uint16_t TIME_UPDATE = 720, CHANGE_HANDS = 721, ENTER = 722, BATTLE_START = 723, INIT = 724,
                          ID_UPDATE = 725, DEDUCT_NEED = 729, CLAIM = 462, AWARD_ADD = 460, AWARD_REMOVE = 461,
                          REMAIN_SEC = 463, UPDATE_SELF = 272;
// General templates of the shipped table, and one it lacks.
inline constexpr int32_t PATTON = 20001, ZHUKOV = 20002, NO_TEMPLATE = 99999;

struct OccupantBody {
    int32_t island;
    std::string name;
    int32_t templateId;
};

// The count is taken from the vector, so it agrees with the records after it. initBody(3, 2, 0)
// writes the four ints 3, 2, 0, 0 and no record.
inline Fields initBody(int32_t current, int32_t remain, int32_t vip, const std::vector<OccupantBody>& occupants = {}) {
    Fields f;
    f.intv(current).intv(remain).intv(vip).intv(int32_t(occupants.size()));
    for (const auto& o : occupants) f.intv(o.island).str(o.name).intv(o.templateId);
    return f;
}

// An empty name stands for an island left without occupant: the first byte is 0 and the body ends
// after the id. Otherwise the byte is 1 and the name and template follow.
inline Fields changeHands(int32_t island, const std::string& name = "", int32_t templateId = 0) {
    Fields f;
    f.byte(!name.empty()).intv(island);
    if (!name.empty()) f.str(name).intv(templateId);
    return f;
}

class LifeIslandTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("lifeislandswf");
        islands = rt::find<LifeIslandMapProxy>();
        ASSERT_TRUE(islands);
        // The ids run in list order, so states() reads from island 1 to 15. The exploit is ten
        // times the id, which is where the 140 expected for island 14 comes from.
        for (int32_t id = 1; id <= 15; ++id) {
            auto island = std::make_shared<IslandVo>();
            island->id = id;
            island->name = "岛" + std::to_string(id);
            island->exploit = id * 10;
            if (id > 12) island->tip = "要塞" + std::to_string(id);
            islands->islands.push_back(island);
        }
        self = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(self);
        // Packets that name the occupant "Me" make an island the player's own, so this name must
        // stay the same as theirs.
        coreOf(*self).name = "Me";
        // Enough for the VIP entry prices of 20 and 40 that the tests reach.
        valuesOf(*self).gold = 100;
        coreOf(*self).vipLevel = 4;
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::UPDATA_LIFE_ISLAND_BTN_STATE, EventConst::SHOW_RECHARGE_ALERT},
            "LifeIslandNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    void TearDown() override {
        // The recorder is found by its name, which must match the one given in SetUp.
        rt::Facade::getInstance().removeMediator("LifeIslandNotes");
        WireTest::TearDown();
    }
    // The map opened as every entry opens it.
    std::shared_ptr<LifeIslandMapMediator> openMap() {
        UIConstWrapper map(&GameConst::LIFE_ISLAND_MAP_CONST);
        map.x = 0;
        map.y = 0;
        send(EventConst::SHOW_UI, map);
        advance(100);
        return boardOnStage<LifeIslandMapMediator>();
    }
    // One number per island: 2 for passed, 1 for the current one, 0 for locked. With island 5
    // current, the list starts 2, 2, 2, 2, 1, 0.
    std::vector<int32_t> states() const {
        std::vector<int32_t> out;
        for (const auto& island : islands->islands) out.push_back(island->state);
        return out;
    }

    std::shared_ptr<LifeIslandMapProxy> islands;
    PlayerVOPtr self;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace hud
