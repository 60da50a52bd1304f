#pragma once
// The player's own corps (`vo`, null while the player belongs to none, the
// state at start) and the corps base and boss state that outlives a change
// of record. Whether the player is in a corps at all is whether `vo` is set;
// every feature that depends on the corps asks that first.
//
// Records enter through setVo, which copies the session's corps scales
// (ArgsInitVo.corps) and builds the activity rows from the activity table and
// the session's open levels; session parameters arriving later leave a held
// record as it is. Setting none sets bossFight.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/ArmyGroup/CorpsBossInfoVo.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "VO/Corps/CorpsBaseCarveVo.h"
#include "rt/mvc/Facade.h"

class CorpsInfoProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "CorpsInfoProxy";
    using Corps = ArmyGroupVo;

    explicit CorpsInfoProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    // The player's corps, null while the player belongs to none. Readers
    // read it; the membership replies replace it through setVo.
    std::shared_ptr<ArmyGroupVo> vo;
    void setVo(std::shared_ptr<ArmyGroupVo> record);

    // The session's corps parameters (ArgsInitVo.corps).
    static int32_t fortuneScale();
    static int32_t contributeScale();
    static std::vector<std::array<int32_t, 2>> activiteOpenInfo();

    // Base and boss state, written by their packets.
    bool isCall = false;
    int32_t callCount = 0;
    int32_t myAdoreValue = 0;
    int32_t adoreCount = 0;
    int32_t clareCdCash = 0;
    double baseCd = 0;  // end of the boss-call cool-down, run clock ms
    bool bossFight = false;
    bool bossIsAppear = false;
    int32_t bossBlood = 0, bossMaxBlood = 0;
    bool isUpdataAffiche = false;
    // The three statues of the base by slot: made at the first base state,
    // kept between visits, cleared when the login state says no corps.
    std::optional<std::array<CorpsBaseCarveVoPtr, CorpsBaseCarveVo::SLOTS>> corpsBaseVos;
    // The bosses by number - 1, loaded anew by each whole base state.
    std::vector<CorpsBossInfoVoPtr> corpsBoosInfoVos;  // another player changed the notice

    // Member operations on the held record (callers test vo first); each
    // skips empty entries.
    ArmyGroupMemberVoPtr findMemberByName(const std::string& name) const;
    bool removeMemberByName(const std::string& name);
    // Appends each member whose name no non-empty entry holds yet.
    void addMembers(const std::vector<ArmyGroupMemberVoPtr>& added);
};
