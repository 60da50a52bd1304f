/*
 * Turns fixed numbers into the two fighters, three actions, power values and seats of one scripted
 * fight, which CG1Mediator hands to the fight screen. Local helpers fill a single fighter, effect
 * or action, and the public functions string them together. Fighters and effects are tied by the
 * index strings "l" and "r", so a change to one side's string must be made in both places.
 */
#include "GameMvc/Mediator/CG/CG1Fight.h"

#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "tool/IosTool.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/SkillXmlUtild.h"

namespace {

// Null when the catalogue lacks the id, so callers test the result before use.
GeneralVOPtr fighter(uint32_t id, const char* side, int32_t hp, const char* dir) {
    auto vo = GeneralXmlUtild::createGeneralById(id);
    if (!vo) return nullptr;
    coreOf(*vo).name.clear();
    coreOf(*vo).index = side;
    coreOf(*vo).index2 = side;
    coreOf(*vo).lv = 1;
    fightOf(*vo).currentHP = hp;
    fightOf(*vo).maxHP = hp;
    placeOf(*vo).seatID = 1;
    fightOf(*vo).currentAngry = 0;
    fightOf(*vo).maxAngry = CG1Fight::MAX_ANGRY;
    placeOf(*vo).dir = dir;
    return vo;
}

FightEffectVO effect(const char* who, uint32_t type, int32_t point, int32_t time, bool alive = true) {
    FightEffectVO e;
    e.index = who;
    e.isHit = true;
    e.effectType = type;
    e.effectPoint = point;
    e.isLive = alive;
    e.displayTime = time;
    return e;
}

FightAttackVO action(const char* attacker, const char* target, uint32_t step) {
    FightAttackVO a;
    a.index = attacker;
    a.skillTarget = target;
    a.step = step;
    return a;
}

}  // namespace

std::vector<GeneralVOPtr> CG1Fight::fighters(int32_t createId) {
    std::vector<GeneralVOPtr> list;
    // The left fighter goes in first: CG1Mediator::fightShown passes the front of the list to
    // actions().
    if (auto left = fighter(static_cast<uint32_t>(createId), "l", LEFT_HP, "L")) list.push_back(left);
    if (auto right = fighter(ENEMY_ID, "r", RIGHT_HP, "R")) list.push_back(right);
    return list;
}

// The numbers add up across the script: left anger goes 0, 50, 100, which pays for the -100 of the
// third action, while right health goes 50, 15 and is then overrun by -1538, sent with isLive
// false.
std::vector<FightAttackVO> CG1Fight::actions(const GeneralVOPtr& left) {
    constexpr uint32_t HP = FightEffectVO::HP, ANGRY = FightEffectVO::ANGRY;
    std::vector<FightAttackVO> list;
    auto first = action("l", "r", 1);
    first.attackEffectArr = {effect("l", ANGRY, 50, 1)};
    first.hitEffectArr = {effect("r", HP, -35, 2), effect("r", ANGRY, 20, 2)};
    list.push_back(first);
    auto second = action("r", "r", 1);
    second.attackEffectArr = {effect("r", ANGRY, 20, 1)};
    second.hitEffectArr = {effect("l", ANGRY, 50, 2), effect("l", HP, -35, 2)};
    list.push_back(second);
    auto third = action("l", "r", 2);
    if (left && fightOf(*left).skill) third.skill = SkillXmlUtild::createSkillById(fightOf(*left).skill->id);
    third.attackEffectArr = {effect("l", ANGRY, -100, 1)};
    third.hitEffectArr = {effect("r", HP, -1538, 2, false)};
    list.push_back(third);
    return list;
}

std::map<std::string, uint32_t> CG1Fight::powers() { return {{"L", LEFT_POWER}, {"R", RIGHT_POWER}}; }

FightPoints CG1Fight::seats(double commanderX, double commanderY) {
    constexpr double scale = IosTool::WEB_TO_MOBILE_SCALE;
    static constexpr double design[9][2] = {{1050, 408}, {1090, 458}, {1130, 508}, {1170, 408}, {1210, 458},
                                            {1250, 508}, {1290, 408}, {1330, 458}, {1370, 508}};
    FightPoints points;
    points.leftPointArr = {{0, 0}, {commanderX - SCROLL, commanderY}};
    // Seat 0 comes to x 1050 * 0.74 - 148 = 629 and y 408 * 0.74 = 301.92.
    for (const auto& p : design) points.rightPointArr.push_back({p[0] * scale - SCROLL, p[1] * scale});
    return points;
}
