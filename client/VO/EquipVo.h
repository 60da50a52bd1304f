#pragma once

#include <string>
#include <vector>

#include "VO/EquipChipVo.h"
#include "VO/ItemVo.h"

// An equipment piece; its type is always 1.
class EquipVo : public ItemVo {
public:
    EquipVo() { type = 1; }

    std::vector<std::string> profession;  // vocation ids; the single "6" means every vocation
    int32_t equipType = 0;                // slot code
    int32_t soldierMaxNum = 0;
    int32_t mAttack = 0;
    int32_t mDefense = 0;
    int32_t tAttack = 0;
    int32_t tDefense = 0;
    int32_t sAttack = 0;
    int32_t createId = 0;
    std::vector<int32_t> superAttr;  // after a read: type, value
    bool superAttrActivate = false;
    int32_t level = 0;
    int32_t starCount = 0;
    int32_t nextStarProgress = 0;
    std::vector<std::vector<int32_t>> extraAttrList;
    std::string sdesc;
    int32_t strengthenValue = 0;
    int32_t withstand = 0, evasion = 0, berserk = 0, fightBack = 0;
    int32_t kanWithstand = 0, kanEvasion = 0, kanBerserk = 0, kanFightBack = 0;
    std::vector<int32_t> arrs;
    int32_t starMaxCount = 0;
    std::vector<EquipChipVoPtr> chipList;
    int32_t strength = 0, constitution = 0, will = 0, tenacity = 0;
    int32_t medalType = 0;
    bool strengthEnabled = false;
    bool resolveEnabled = false;
    std::string modelId;
    int32_t modelX = 0;
    int32_t modelY = 0;
    double modelS = 1.0;
    int32_t sex = 0;
    int32_t totalPoint = 0;

    void read(RecvPacket& body) override;

    int32_t FightingValue() const;
    // 0 without a list; 1 for the all-vocations list; the list's length when
    // it holds the vocation; else 0.
    int32_t containProfession(int32_t vocationId) const;
    std::string getProfessionStr() const;
    int32_t getChipHasOpenHoleCount() const;
};

using EquipVoPtr = std::shared_ptr<EquipVo>;
