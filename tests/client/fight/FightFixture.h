#pragma once
// The fight tests: a facade with FightProxy and the own general, the
// shipped tables of res/config, a recorder of the notifications the fight
// start sends, the diagnostic lines, and script bodies written by the
// encoder the test server uses (tools/fightscript).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightScript.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "NetTestUtil.h"
#include "NoteRecorder.h"
#include "TraceCapture.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Runtime.h"
#include "rt/mvc/Facade.h"
#include "tool/XmlConvertTool.h"

namespace fighttest {

inline const std::string kRes = std::string(GAME_SOURCE_DIR) + "/res/";

// The names of the fight start.
inline std::vector<std::string> fightStartNames() {
    return {EventConst::SHOW_UI,
            EventConst::FIGHT_POINT,
            EventConst::ALLOW_KEY_MOVE_ROLE,
            EventConst::LOADBAR_VISIBLE,
            EventConst::LOADBAR_PROGRESS,
            EventConst::REMOVE_ALLBOARD,
            EventConst::CHALLENGE_SLIDE_ACTION,
            EventConst::HIDE_MAINUI,
            EventConst::HIDE_ALERT,
            EventConst::HIDE_SCREEN_MOVIE_FONT,
            EventConst::STATR_FIGHT};
}

class FightFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { rt::Facade::getInstance().reset(); }

    testsupport::TraceCapture trace;

    // The reply of `op` whose body is `body`, read position 0.
    static RecvPacketPtr packet(uint16_t op, const std::vector<uint8_t>& body) {
        const auto frame = nettest::serverFrame(op, body);
        return std::make_shared<RecvPacket>(frame.data(), frame.size());
    }

    std::shared_ptr<FightProxy> proxy;
    std::shared_ptr<GeneralInfosProxy> generals;
    std::shared_ptr<testsupport::NoteRecorder> recorder;
};

// A small valid script: two fighters a side (an own infantryman and tank,
// a recruit and a tank of the enemy), one action.
inline fightscript::Script twoByTwo() {
    fightscript::Script s;
    s.sides[0].power = 1200;
    s.sides[0].fighters = {{.key = "L1", .id = 7, .templateId = 10101, .name = "我", .seat = 1},
                           {.key = "L2", .id = 8, .templateId = 10201, .name = "坦克", .seat = 5}};
    s.sides[1].power = 900;
    s.sides[1].fighters = {{.key = "R1", .id = 30, .templateId = 20006, .name = "新兵", .seat = 2},
                           {.key = "R2", .id = 31, .templateId = 20004, .name = "隆美尔", .seat = 4}};
    fightscript::Action a;
    a.actor = "L1";
    a.target = "R1";
    a.effects = {{.key = "R1", .point = -40}};
    s.actions = {a};
    return s;
}

}  // namespace fighttest
