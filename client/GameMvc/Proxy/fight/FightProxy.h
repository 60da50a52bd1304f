#pragma once
// The fight state, one instance for the whole run: the script of the fight
// being shown (its fighters, the two sides' powers, the actions and the
// background), the monster group the player walked into, the own line-up
// of the last formation reply, the end of the last fight and the mode
// (live or report replay). It sends the field fight request.
//
// A script is stored as a whole (setScript): nothing of an earlier one
// remains. endType, isPass, formationArr and currentGate are left alone by
// a script.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/fight/FightAttackVO.h"
#include "rt/mvc/Facade.h"

// One seat of the own line-up: seat index 0 to 8 and its general, or none.
struct FormationRow {
    uint32_t seatIndex = 0;
    GeneralVOPtr general;
};

// A whole fight script as read from the wire.
struct FightScript {
    std::vector<GeneralVOPtr> fighterArr;           // both sides, in wire order
    std::map<std::string, uint32_t> forceValueDic;  // "L" / "R" -> power
    std::vector<FightAttackVO> fightAttackArr;      // in playing order
    int32_t backGroundId = 0;                       // 0 none; 1 to 3 arena backgrounds
};

class FightProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "FightProxy";

    explicit FightProxy(std::string name = NAME, std::any data = {});

    // First member of the monster group the player walked into (set by
    // the field scene before it asks for a fight).
    GeneralVOPtr currentGate;
    std::vector<GeneralVOPtr> fighterArr;
    std::map<std::string, uint32_t> forceValueDic;
    std::vector<FightAttackVO> fightAttackArr;
    // The own line-up of the last formation reply.
    std::vector<FormationRow> formationArr;
    // Above 0 win, 0 draw, below 0 defeat.
    int32_t endType = 0;
    // A report replay is shown (false for every live fight).
    bool isPlayAgain = false;
    int32_t backGroundId = 0;
    // A fight reward has arrived and the victory board has not yet run.
    bool isPass = false;

    // Replaces the fighters, powers, actions and background as a whole.
    void setScript(FightScript script);

    // The field fight request: op 514 with the monster group index.
    void startFight(int32_t groupIndex);
};
