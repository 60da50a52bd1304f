#pragma once
// "GENERAL_LIST_UPDATE" (op 290): the full stats of a list of generals.
// int count; per general: int id, int (not used), UTF name, int level, int
// current and maximum experience, int current and maximum life, int power,
// constitution, will, tenacity, byte class id, int skill id, int mAttack,
// mDefense, tAttack, tDefense, sAttack, then eight ints of secondary
// values. The whole body is read first; each roster general (else the
// hometown's general of that id) is updated in place. Then the own general
// board's cells and shown general, "GENERAL_ITEM_CHANGE" for each fighting
// general and "UPDATA_ROLE_SKIN_EVENT" for each changed general. (The
// team board's refresh comes with the team board.)
#include <array>
#include <cstdint>
#include <string>

#include "GameMvc/Command/ReplyCommand.h"
#include "VO/GeneralVO.h"

class R_GeneralUpdateCmd : public ReplyCommand {
public:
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
        void applyTo(GeneralVO& general) const;
        // The eight secondary values in packet order.
        static void setSecondary(GeneralVO& general, const std::array<int32_t, 8>& values);
    };

protected:
    void read(RecvPacket& packet) override;
};
