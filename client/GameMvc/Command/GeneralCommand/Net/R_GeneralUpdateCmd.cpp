/*
 * Brings the stats of generals the client already holds up to date. The packet is first parsed
 * into Stats records, then lookUp finds each general and applyTo writes into it, and the level is
 * handled apart because a change of it triggers further messages. The boards and the HUD are
 * refreshed once after the loop, not per general. The lookup and the secondary values also serve
 * R_GeneralUpdateRaptCmd.
 */
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateCmd.h"

#include <vector>

#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/CataloguesSeam.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralVOPtr.h"
#include "VO/SkillVO.h"
#include "VO/VocationVO.h"

R_GeneralUpdateCmd::Stats R_GeneralUpdateCmd::Stats::read(RecvPacket& p) {
    Stats s;
    s.id = p.readInt();
    // The value is dropped but must still be read, since the fields after it are found by position
    // alone.
    p.readInt();
    s.name = p.readUTF();
    // The pointers stand in packet order; moving one would put values into the wrong fields
    // without any error.
    for (int32_t* v :
         {&s.lv, &s.currentExp, &s.maxExp, &s.currentHP, &s.maxHP, &s.power, &s.constitution, &s.will, &s.tenacity})
        *v = p.readInt();
    s.vocation = p.readByte();
    s.skill = p.readInt();
    for (int32_t* v : {&s.mAttack, &s.mDefense, &s.tAttack, &s.tDefense, &s.sAttack}) *v = p.readInt();
    for (int32_t& v : s.secondary) v = p.readInt();
    return s;
}

// Leaves the level alone so that the caller can still compare the old one with the packet's.
void R_GeneralUpdateCmd::Stats::applyTo(GeneralVO& g) const {
    coreOf(g).name = name;
    coreOf(g).currentExp = uint32_t(currentExp);
    coreOf(g).maxExp = uint32_t(maxExp);
    fightOf(g).currentHP = currentHP;
    fightOf(g).maxHP = maxHP;
    fightOf(g).power = power;
    fightOf(g).constitution = constitution;
    fightOf(g).will = will;
    fightOf(g).tenacity = tenacity;
    // The vocation object is replaced only when its id differs, so a general of the same class
    // keeps the object it has; the skill below follows the same rule.
    if (!fightOf(g).vocation || fightOf(g).vocation->id != uint32_t(vocation))
        fightOf(g).vocation = Catalogues::createVocation(uint32_t(vocation));
    if (!fightOf(g).skill || fightOf(g).skill->id != uint32_t(skill))
        fightOf(g).skill = Catalogues::createSkill(uint32_t(skill));
    fightOf(g).mAttack = mAttack;
    fightOf(g).mDefense = mDefense;
    fightOf(g).tAttack = tAttack;
    fightOf(g).tDefense = tDefense;
    fightOf(g).sAttack = sAttack;
    setSecondary(g, secondary);
}

// Indexes 0 to 7 are the packet order of two different replies, so a change here affects both.
void R_GeneralUpdateCmd::Stats::setSecondary(GeneralVO& g, const std::array<int32_t, 8>& v) {
    fightOf(g).berserkPercent = v[0], fightOf(g).kanBerserk = v[1], fightOf(g).withstand = v[2],
    fightOf(g).kanWithstand = v[3];
    fightOf(g).dodge = v[4], fightOf(g).kanDodge = v[5], fightOf(g).fightBackPercent = v[6],
    fightOf(g).kanFightBack = v[7];
}

// The first holder found wins, and the result is the held object itself, so changes made through
// it are seen wherever that general is shared. Without a HometownProxy, only the roster is
// searched.
GeneralVOPtr R_GeneralUpdateCmd::lookUp(int32_t id, bool trainingSeats) {
    GeneralVOPtr general;
    if (auto generals = rt::find<GeneralInfosProxy>()) general = generals->getTeamGeneralById(id);
    if (general) return general;
    auto hometown = rt::find<HometownProxy>();
    if (!hometown) return nullptr;
    general = hometown->getGeneralById(id);
    if (!general && trainingSeats) general = hometown->getGeneralFromTrainById(id);
    return general;
}

void R_GeneralUpdateCmd::read(RecvPacket& p) {
    const int32_t count = p.readInt();
    if (count <= 0) return;
    std::vector<Stats> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(Stats::read(p));
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    for (const Stats& s : list) {
        GeneralVOPtr general = lookUp(s.id, false);
        if (!general) continue;
        s.applyTo(*general);
        // The other stats are already applied here. A general at level 12 whose record says 12
        // sends nothing more in this loop; with 13, the level is stored first, so handlers of the
        // messages below read 13.
        if (coreOf(*general).lv == uint32_t(s.lv)) continue;
        coreOf(*general).lv = uint32_t(s.lv);
        send(EventConst::UPDATA_ROLE_SKIN_EVENT, general);
        for (const char* name : {FIRST_RECHARGE_BOARD, VIP_OFFER_BOARD})
            if (auto board = rt::find<BaseUIMediator>(name); board && board->isStage()) board->initAfterShow();
        if (coreOf(*general).id == coreOf(*generals->selfGeneral()).id) send(EventConst::UPDATA_NPC_TASK_STATE);
    }
    // Runs for a positive count even when no id was found or no level changed.
    const auto fighting = generals->generalArr().value_or(GeneralInfosProxy::GeneralList{});
    if (auto board = rt::find<GeneralListInfoMediator>()) board->updateGeneral(fighting);
    for (const auto& general : fighting) send(EventConst::GENERAL_ITEM_CHANGE, general);
    send(EventConst::HOEMTOWN_INIT);
    if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(generals->selfGeneral());
}

GAME_COMMAND(R_GeneralUpdateCmd)
