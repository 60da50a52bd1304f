#pragma once
// The grenade workshop: the client's copy of the player's two grenade
// lines (powder and shell, each a level row of the tables with the
// player's experience), the grenade power, the mining counters and the
// mining refresh cool-down; the three workshop requests; and the
// workshop's prompt on the main screen.
//
// The full state comes with "GRENADE_INIT_R" (op 385), a level change with
// "GRENADE_UPDATE_R" (op 386), an experience change with "GRENADE_NUM_R"
// (op 1048); the mining replies, the power refresh and the cool-down
// records (type 2, CoolDownState) write here too. A level change puts a
// new row object in place of the held one. Until the first op 385 both
// rows are null, the lists empty and the numbers 0: readers treat a null
// row as a line that cannot be raised. A level that its table lacks gives
// a bare row of that level (the table reader's notice says so) holding the
// player's experience and power, with maxExp 0: never ready.
//
// A line is ready to be raised when its experience is at least the row's
// maxExp and that maxExp is not 0.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/CoolDownState.h"
#include "VO/grenade/GrenadeVO.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class GrenadeProxy : public rt::Proxy, public CoolDownState {
public:
    static constexpr const char* NAME = "GrenadeProxy";
    // The lines: the upgrade request's type and the replies' line number.
    static constexpr uint32_t POWDER = 1;
    static constexpr uint32_t SHELL = 2;
    // The mining operations (op 387).
    static constexpr uint32_t BUY_MINING = 1;
    static constexpr uint32_t REFRESH_SOURCES = 2;
    static constexpr uint32_t RAISE_REWARD = 3;
    // The operation reply that only carries the purchases left (never asked).
    static constexpr uint32_t PURCHASES_LEFT = 4;
    // Client texts of the main screen's prompt: the powder, the shell ready.
    static constexpr uint32_t POWDER_READY_TEXT = 548;
    static constexpr uint32_t SHELL_READY_TEXT = 549;
    // The text id that goes with the mining counts on the grenade button.
    static constexpr int MINING_COUNT_TEXT = 20120;
    // Target and source types kept from one init reply (the game shows a
    // row of four).
    static inline rt::Limit mineSourceLimit{"grenade.maxMineSources", 16};

    explicit GrenadeProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    GrenadeVOPtr powder;                   // the player's powder row
    GrenadeShellVOPtr shell;               // the player's shell row
    uint32_t leftMineTime = 0;             // mining counts left
    uint32_t leftBuyMiningTime = 0;        // purchases of mining counts left
    uint32_t buyMineTimeCost = 0;          // gold price of the next purchase
    uint32_t rewardPowderLv = 0;           // reward tier of the mining game, 1 to 3
    uint32_t rewardPowder = 0;             // powder experience the tier rewards
    int32_t upgradeRewardCost = 0;         // coupon price of raising the tier; -1: none
    int32_t getIndex = 0;                  // last collected target of the row; -1 none, 3 the row complete
    std::vector<int32_t> getMineSouceArr;  // target types of the current row, in order
    std::vector<int32_t> mineSouceArr;     // source types on offer, in the server's order

    // The line's experience has reached its row's maxExp, which is not 0.
    static bool ready(uint32_t experience, uint32_t maxExp) { return maxExp != 0 && experience >= maxExp; }
    bool powderReady() const { return powder && ready(powder->currentExp, powder->maxExp); }
    bool shellReady() const { return shell && ready(shell->currentExp, shell->maxExp); }

    // GRENADE_UPDATE (op 386), short type: POWDER or SHELL.
    void upgrade(uint32_t type);
    // GRENADE_GET_SOURCE (op 388), int index: the position (0 to 3) of the
    // chosen source in mineSouceArr.
    void getMine(uint32_t index);
    // GRENADE_OPERATE (op 387), short type: BUY_MINING, REFRESH_SOURCES or
    // RAISE_REWARD.
    void operate(uint32_t type);

    // The workshop's prompt on the main screen ("MAIN_MENU_MSGPROMPT_CHANGE"
    // for "grenadeBtn"): the powder tab open (row 13 of the open rows) and
    // the powder ready: count -1 with client text 548 and GRENADE_CONST;
    // else the shell tab open (row 31) and the shell ready: the same with
    // 549; else count 0 and no text. The powder comes first.
    void checkLogo();
};
