#pragma once
// The player's mount as the server last told it: the mount row with its
// chain, the weapon and shield chains of the player's vocation, the three
// lucks, the bonus stats, the riding flag, the six chip holes and the two
// power values. The mount replies fill it (GameMvc/Command/mount/Net); the
// mount board's tabs read it each time they show. Nothing here computes a
// stat, a cost or an outcome.
//
// Every full mount record (op 507) rebuilds the three chains from the
// tables, so a row object held from before is stale afterwards; the current
// rows carry the server's stats, the other rows the tables'.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/ChipItemVo.h"
#include "VO/mount/MountVo.h"
#include "rt/mvc/Facade.h"

class MountProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "MountProxy";
    // The mount has six chip holes; a hole state of -1 is closed.
    static constexpr size_t HOLES = 6;
    static constexpr int32_t HOLE_CLOSED = -1;
    // An entry nothing has filled counts as open.
    static constexpr int32_t HOLE_UNSET = 0;
    static constexpr int32_t HOLE_OPENED = 1;

    explicit MountProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t nowId = 0;
    double luckVaue = 0;                                                                // percent
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0, hp = 0;  // bonus stats
    std::vector<MountVoPtr> mountvos;
    MountVoPtr currentMountVo;  // null until the first full record
    MountVoPtr nextMountVo;     // null at the end of the chain
    double shieldLuckValue = 0;
    int32_t shieldid = 0;
    double weaponLuckValue = 0;
    int32_t weaponid = 0;
    std::vector<MountWaponupGradeVoPtr> weaponvos, shieldvos;
    MountWaponupGradeVoPtr currentWeaponvo, nextWeaponvo;
    MountWaponupGradeVoPtr currentShieldvo, nextShieldvo;
    bool state = false;  // riding
    std::array<int32_t, HOLES> openedHoles{};
    std::array<ChipItemVoPtr, HOLES> chipHole{};
    int32_t openedHoleMoney = 0;
    int32_t mountTotalForceValue = 0;
    int32_t nextMountTotalForceValue = 0;

    // The first row of the list with that id, or null.
    MountVoPtr getMountVoById(int32_t id) const;
    MountWaponupGradeVoPtr getWeaponvoById(int32_t id) const;
    MountWaponupGradeVoPtr getshieldvoById(int32_t id) const;

    // Whether hole 0-5 is open (an unfilled entry counts as open).
    bool holeOpen(size_t hole) const { return hole < HOLES && openedHoles[hole] != HOLE_CLOSED; }
};

// A row's stats in wire order: the mount's six (mAttack, mDefense, tAttack,
// tDefense, sAttack, hp), a weapon's or shield's three (mAttack, tAttack,
// sAttack).
inline std::array<int32_t, 6> mountStats(const MountVo& r) {
    return {r.mAttack, r.mDefense, r.tAttack, r.tDefense, r.sAttack, r.hp};
}
inline std::array<int32_t, 3> chainStats(const MountWaponupGradeVo& r) { return {r.mAttack, r.tAttack, r.sAttack}; }

// The luck of a chain as it travels (hundredths of a percent) in percent.
inline double mountLuck(int32_t wire) { return wire / 100.0; }
// The luck as the tabs show it: the plain decimal followed by "%" (2550
// gives "25.5%").
std::string mountLuckText(double percent);
