#pragma once
// The resource battle against a connected client: the player in the corps
// "铁军" (level 3 by the war state), the library "resourceBattleSwf", a
// recorder of the mode's notifications, and the bodies of its packets.
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/PacketConst.h"
#include "GameMvc/Mediator/resourceBattle/ResourceBattleSignupMediator.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "NoteRecorder.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "WireFixture.h"
#include "rt/skin/SkinRegistry.h"

namespace hud {

inline constexpr uint16_t GAIN = 432, SIGN_UP = 734, INIT = 735, UPDATE = 736, ENTER = 737, STARTED = 738, INFO = 739,
                          PVP = 740, KILLS = 741, BOX = 743, MAP = 744, FLAG = 753, OPEN_STATE = 754, START = 765,
                          END = 766;
inline const std::string OWN = "铁军";

// One site entry of the war state.
struct SiteBody {
    int32_t id = 0;
    std::string name;
    int32_t state = 0;
    std::vector<std::pair<std::string, int32_t>> signups;  // name, level
    std::string holder;                                    // "" nobody holds it
    struct Reward {
        int id, cost, item, count;
        bool claimed;
    };
    std::vector<Reward> rewards;
};

inline void signupFields(Fields& f, const std::vector<std::pair<std::string, int32_t>>& signups) {
    f.intv(int32_t(signups.size()));
    int index = 1;
    for (const auto& [name, level] : signups) f.str("c" + std::to_string(index++)).str(name).intv(level);
}

// The war state: level, signed up, sign-up seconds, the sites, then the
// running part (next < -1: not running; -1: running without a next entry).
inline Fields warState(int32_t level, bool signedUp, int32_t countDown, const std::vector<SiteBody>& sites,
                       int32_t next = -2) {
    Fields f;
    f.intv(level).byte(signedUp).intv(countDown).intv(int32_t(sites.size()));
    for (const SiteBody& s : sites) {
        f.intv(s.id).str(s.name).intv(s.state);
        signupFields(f, s.signups);
        f.byte(!s.holder.empty());
        if (!s.holder.empty()) f.str(s.holder);
        f.byte(int(s.rewards.size()));
        for (const auto& r : s.rewards) f.byte(r.id).intv(r.cost).intv(r.item).intv(r.count).byte(r.claimed);
    }
    f.byte(next >= -1);
    if (next >= -1) {
        f.byte(next >= 0);
        if (next >= 0) f.intv(next);
    }
    return f;
}

// The sign-up reply's or push's site list.
inline Fields siteSignups(int32_t id, const std::vector<std::pair<std::string, int32_t>>& signups) {
    Fields f;
    f.intv(id).str("site").intv(0);
    signupFields(f, signups);
    return f;
}

class ResourceBattleTest : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        testsupport::registerLibrary("resourceBattleSwf");
        battle = rt::find<ResourceBattleProxy>();
        ASSERT_TRUE(battle);
        auto corps = std::make_shared<ArmyGroupVo>();
        corps->name = OWN;
        corps->level = 3;
        rt::find<CorpsInfoProxy>()->vo = corps;
        notes = std::make_shared<testsupport::NoteRecorder>(
            std::vector<std::string>{EventConst::UPDATE_RES_BATTLE_NEXT_TIME, EventConst::UPDATE_RES_BATTLE_STATE,
                                     EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO, EventConst::UPDATE_RES_AWARD_INFO},
            "ResourceBattleNotes");
        rt::Facade::getInstance().registerMediator(notes);
        requests();
    }
    void TearDown() override {
        rt::Facade::getInstance().removeMediator("ResourceBattleNotes");
        WireTest::TearDown();
    }
    // The sign-up board opened as the hall opens it, with its war state.
    std::shared_ptr<ResourceBattleSignupMediator> openBoard(const Fields& state) {
        send(EventConst::SHOW_UI,
             UIConstWrapper(&GameConst::RESOURCE_BATTLE_SIGNUP_CONST, PacketConst::RESOURCEWAR_INIT_S));
        advance(100);
        reply(INIT, state);
        advance(50);
        return boardOnStage<ResourceBattleSignupMediator>();
    }
    static std::vector<SiteBody> threeSites() {
        return {{1101, "橡胶园", 0, {{"狼群", 4}}, "", {{1, 0, 10001, 2, false}}},
                {1102, "兵工厂", 0, {}, OWN, {{3, 0, 10001, 5, false}, {4, 50, 10002, 1, false}}},
                {1103, "军马场", 1, {}, "狼群", {}}};
    }

    std::shared_ptr<ResourceBattleProxy> battle;
    std::shared_ptr<testsupport::NoteRecorder> notes;
};

}  // namespace hud
