#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The records a general carries are declared only: the files that read the
// gear do not rebuild when one of those records changes.
class EquipVo;
class GeneralVO;
class IntelligenceVO;
class PlayerVO;
class TalentVO;
using EquipVoPtr = std::shared_ptr<EquipVo>;
using IntelligenceVOPtr = std::shared_ptr<IntelligenceVO>;
using TalentVOPtr = std::shared_ptr<TalentVO>;

// What a general wears and carries: its equipment, intelligence books,
// talents, mount and lighter.
struct GeneralGear {
    std::vector<EquipVoPtr> equips;
    std::vector<IntelligenceVOPtr> intelligences;
    int32_t bookNum = 0;
    std::vector<TalentVOPtr> giftInfos;
    int32_t containertype = 0;
    int32_t mountId = 0, mountWeaponLv = 0, mountDefenseLv = 0;
    int32_t zippoID = 0;

    EquipVoPtr getEquipByType(int32_t equipType) const;
    EquipVoPtr removeEquipByType(int32_t equipType);
    int32_t getEquipCount() const { return static_cast<int32_t>(equips.size()); }
};

GeneralGear& gearOf(GeneralVO& general);
const GeneralGear& gearOf(const GeneralVO& general);
GeneralGear& gearOf(PlayerVO& player);
const GeneralGear& gearOf(const PlayerVO& player);
