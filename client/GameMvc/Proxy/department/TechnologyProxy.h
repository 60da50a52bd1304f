#pragma once
// The energy transform: the technologies in packet order, then the final
// award's entry (the table row of level -1) once the server has named it;
// the award's state, the technologies' battle power and the award's cost.
// The technology replies fill it; a new army-vote balance runs checkMoney.
//
// A repeated init replaces the list, so that the screens always find the
// six technologies first. They read the technologies with `technologies()`
// (the first six entries that are not the award) and the award with
// `finalAward()` (the entry of level -1), not by position.
#include <cstdint>
#include <string>
#include <vector>

#include "VO/TechnologyVO.h"
#include "rt/mvc/Facade.h"

class PlayerVO;

class TechnologyProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "TechnologyProxy";
    // The technologies the tab shows.
    static constexpr size_t SHOWN = 6;
    // The modes of the study request.
    enum Mode : int8_t { STUDY = 1, CLAIM = 2, STUDY_AUTO = 3 };
    // The award's state.
    enum AwardState : uint32_t { AWARD_NONE = 0, AWARD_CLAIMABLE = 1, AWARD_CLAIMED = 2 };

    explicit TechnologyProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<TechnologyVOPtr> technologyList;
    uint32_t isTotalLv = AWARD_NONE;
    int32_t battlePower = 0;
    int32_t awardFinalCost = 0;
    bool isOpenAuto = false;  // kept; the auto-study option follows the VIP level

    // Marks every entry affordable when the player's army votes reach its cost.
    void checkMoney(const PlayerVO& player);
    // The first entry of that id, or null.
    TechnologyVOPtr getTechById(uint32_t id) const;
    // Puts `entry` in the place of the first entry of that id; nothing when
    // none has it.
    void replaceVO(uint32_t id, TechnologyVOPtr entry);
    void addTechnologyVO(TechnologyVOPtr entry);
    // The study (modes 1 and 3) or the claim (mode 2): op 259 with the mode
    // as a byte, then the id as an int unless the mode is the claim.
    void lvUp(uint32_t id, Mode mode);

    // The first six technologies (fewer while the list is shorter).
    std::vector<TechnologyVOPtr> technologies() const;
    // The final award's entry, or null before the server named it.
    TechnologyVOPtr finalAward() const;
};
