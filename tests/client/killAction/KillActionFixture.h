/*
 * Builds reply bodies for the tests and gives them a player with known means. A test fills
 * TargetBody entries, fullList() turns them into bytes, and the test then looks at the proxy or at
 * the recorded notifications. The recorder and the player are set up on top of WireTest, so its
 * SetUp has to run first and its TearDown last.
 */
#pragma once
// The kill action against a connected client: the library "killActionSwf",
// the player's VIP level and gold, a recorder of the mode's notifications,
// and the bodies of its packets.
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "NoteRecorder.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "WireFixture.h"

namespace hud {

inline constexpr uint16_t NEED_CASH = 565, BOSS_REBIRTH = 714, JOIN = 715, LIST = 716, PVP = 717, AWARD = 718,
                          AWARD_GET = 719, MONSTERS = 726, UPDATE = 727;
inline constexpr int32_t KNOWN_GATE = 2;  // "海岸防线" of the gate table

// One entry of the full list.
struct TargetBody {
    // The defaults describe an ordinary open target, so a test sets only the fields it is about.
    int32_t headID = 1;
    std::string name = "Boss";
    int32_t level = 30;
    bool down = false;
    std::string time = "12:00";
    bool open = true;
    int32_t openID = 0;
    std::string point = "100";
    std::string award = "gold";
    int32_t id = 1;
    int32_t vipCost = 0;
    bool vip = false;
    bool isPass = false;
};

inline Fields fullList(const std::vector<TargetBody>& targets) {
    Fields f;
    // The count follows a leading zero and must equal the number of entries written after it.
    f.intv(0).intv(int32_t(targets.size()));
    for (const TargetBody& t : targets) {
        f.intv(t.headID).str(t.name).intv(t.level).byte(t.down).str(t.time).byte(t.open).intv(t.openID);
        f.str(t.point).str(t.award).intv(t.id).intv(t.vipCost).byte(t.vip);
        // The pass flag exists only for VIP entries. Writing it for the others would shift each
        // entry behind it by one byte.
        if (t.vip) f.byte(t.isPass);
    }
    return f;
}

class KillActionTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("killActionSwf");
        proxy = rt::find<KillActionProxy>();
        ASSERT_TRUE(proxy);
        self = rt::find<GeneralInfosProxy>()->selfGeneral();
        ASSERT_TRUE(self);
        valuesOf(*self).gold = 1000;
        coreOf(*self).vipLevel = 5;
        // A test that needs another notification has to add its name to this list.
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::HIDE_UI, EventConst::SHOW_RECHARGE_ALERT,
                                     EventConst::SHOW_KILL_ACTION_BOSS_UPDATE_TIME},
            "KillActionNotes");
        rt::Facade::getInstance().registerMediator(notes);
        // Drops the frames written during setup, so a test starts with an empty queue.
        requests();
    }
    void TearDown() override {
        // Must be the name given to the recorder in SetUp.
        rt::Facade::getInstance().removeMediator("KillActionNotes");
        WireTest::TearDown();
    }
    std::vector<std::string> hidden() const { return notes->bodies(EventConst::HIDE_UI); }

    std::shared_ptr<KillActionProxy> proxy;
    PlayerVOPtr self;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace hud
