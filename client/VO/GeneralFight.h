/*
 * Keeps the fight numbers of a figure apart from the rest of the general; fightOf returns a
 * reference to the part inside the figure, so writes through it change the figure itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class GeneralVO;
class PlayerVO;
class SkillVO;
class VocationVO;

// A figure's fight values: class, skill, health, rage and the attack and
// defence figures.
struct GeneralFight {
    int32_t buffId = 0;
    std::shared_ptr<VocationVO> vocation;
    int32_t constitution = 0;
    int32_t will = 0;
    int32_t tenacity = 0;
    int32_t currentHP = 0;
    int32_t maxHP = 0;
    int32_t currentAngry = 0;
    int32_t maxAngry = 0;
    std::shared_ptr<SkillVO> skill;
    int32_t tactics = 0;
    int32_t power = 0;
    bool isFight = false;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;
    // These eight values, up to kanFightBack, arrive only in the full record, in this order; a tip
    // record leaves them as the template has them.
    int32_t berserkPercent = 0, kanBerserk = 0, withstand = 0, kanWithstand = 0;
    int32_t dodge = 0, kanDodge = 0, fightBackPercent = 0, kanFightBack = 0;
    int32_t equipEffectType = 0;
    int32_t equipEffect = 0;
    std::string skillName;
    int32_t forceValue = 0;
};

GeneralFight& fightOf(GeneralVO& general);
const GeneralFight& fightOf(const GeneralVO& general);
GeneralFight& fightOf(PlayerVO& player);
const GeneralFight& fightOf(const PlayerVO& player);
