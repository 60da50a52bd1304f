#pragma once
// "GENERAL_LIST_UPDATE" (op 290): the full stats of a list of generals.
// int count; per general: int id, int template id (not used), UTF name, int
// level, int current and maximum experience, int current and maximum life,
// int power, constitution, will, tenacity, byte class id, int skill id, int
// mAttack, mDefense, tAttack, tDefense, sAttack, then eight ints of
// secondary values. The whole body is read first (a short body changes
// nothing); a count of 0 or less changes and tells nothing.
//
// Each general is looked up in the roster, then in the military ranks'
// recruit lists, and changed in place; an id found in neither is dropped.
// A general whose level changed then tells, in this order,
// "UPDATA_ROLE_SKIN_EVENT", the first-recharge and VIP offer boards when
// they are on the stage (their after-show step redraws the awards for the
// level) and, for the player's own general, "UPDATA_NPC_TASK_STATE". After
// the last general: the own general board's rows, "GENERAL_ITEM_CHANGE" for
// each fighting general in list order, "HOEMTOWN_INIT", the HUD's player
// panel.
#include <array>
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GeneralVOPtr.h"

class R_GeneralUpdateCmd : public ReplyCommand {
public:
    static constexpr const char* FIRST_RECHARGE_BOARD = "FirstRechargeMediator";
    static constexpr const char* VIP_OFFER_BOARD = "TurnIntoVipMediator";

    // One general's values as the packet gives them.
    struct Stats {
        int32_t id = 0;
        std::string name;
        int32_t lv = 0, currentExp = 0, maxExp = 0, currentHP = 0, maxHP = 0;
        int32_t power = 0, constitution = 0, will = 0, tenacity = 0;
        int32_t vocation = 0, skill = 0;
        int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;
        std::array<int32_t, 8> secondary{};

        static Stats read(RecvPacket& p);
        // Everything but the level.
        void applyTo(GeneralVO& general) const;
        // The eight secondary values in packet order.
        static void setSecondary(GeneralVO& general, const std::array<int32_t, 8>& values);
    };

    // The player's general a packet names: the roster's, else one of the
    // military ranks' recruit lists, else (with `trainingSeats`) one on a
    // training seat. Null when none holds it.
    static GeneralVOPtr lookUp(int32_t id, bool trainingSeats);

protected:
    void read(RecvPacket& packet) override;
};
