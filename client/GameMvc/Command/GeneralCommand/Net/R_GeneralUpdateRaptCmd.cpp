#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateRaptCmd.h"

#include <array>
#include <string>

#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateCmd.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/department/HometownProxy.h"
#include "VO/Catalogues.h"
#include "VO/TalentVO.h"
#include "rt/core/Trace.h"
#include "view/newScene/Role.h"

namespace {

// What one refresh carries, read before anything changes.
struct Refresh {
    int32_t kind = 0;
    int32_t currentHP = 0, currentExp = 0, maxHP = 0;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;
    int32_t templateId = 0;
    bool refresh = true;
    int32_t power = 0, constitution = 0, will = 0, tenacity = 0;
    std::array<int32_t, 8> secondary{};
    int32_t equipEffectType = 0, equipEffect = 0;
    std::string name;
};

Refresh readRefresh(RecvPacket& p, int32_t kind) {
    Refresh r;
    r.kind = kind;
    switch (kind) {
    case 1: r.currentHP = p.readInt(), r.currentExp = p.readInt(), r.maxHP = p.readInt(); break;
    case 2:
        r.currentHP = p.readInt(), r.maxHP = p.readInt();
        r.mAttack = p.readInt(), r.mDefense = p.readInt(), r.tAttack = p.readInt(), r.tDefense = p.readInt();
        break;
    case 3:
    case 4:
        r.templateId = p.readInt();
        r.refresh = p.readByte() == 1;
        r.currentHP = p.readInt(), r.maxHP = p.readInt();
        for (int32_t* v : {&r.power, &r.constitution, &r.will, &r.tenacity, &r.mAttack, &r.mDefense, &r.tAttack,
                           &r.tDefense, &r.sAttack})
            *v = p.readInt();
        for (int32_t& v : r.secondary) v = p.readInt();
        r.equipEffectType = p.readByte(), r.equipEffect = p.readByte();
        break;
    case 5: r.name = p.readUTF(); break;
    default: break;
    }
    return r;
}

// The template's quality and looks, as a new template brings them.
void takeTemplate(GeneralVO& g, int32_t templateId) {
    auto templ = Catalogues::createGeneral(uint32_t(templateId));
    if (!templ) return;
    g.setQuality(templ->quality());
    g.levelSkin = templ->levelSkin;
    g.setSkinId(templ->skinId());
    g.aImg = templ->aImg, g.bImg = templ->bImg, g.sImg = templ->sImg;
    g.rImgB = templ->rImgB, g.rImgS = templ->rImgS, g.hImg = templ->hImg;
    g.giftInfos = templ->giftInfos;
    g.xmlId = templateId;
}

}  // namespace

void R_GeneralUpdateRaptCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    const int32_t kind = p.readByte();
    const Refresh r = readRefresh(p, kind);
    if (kind < 1 || kind > 5) {
        rt::trace("R_GeneralUpdateRaptCmd: refresh kind", kind, "is unknown; general", id, "is left as it was");
        return;
    }
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    GeneralVOPtr general = generals->getTeamGeneralById(id);
    if (!general && (kind == 3 || kind == 4))
        if (auto hometown = rt::find<HometownProxy>()) general = hometown->getGeneralById(id);
    if (!general) return;

    bool newTemplate = false;
    switch (kind) {
    case 1:
        general->currentHP = r.currentHP, general->currentExp = uint32_t(r.currentExp), general->maxHP = r.maxHP;
        break;
    case 2:
        general->currentHP = r.currentHP, general->maxHP = r.maxHP;
        general->mAttack = r.mAttack, general->mDefense = r.mDefense;
        general->tAttack = r.tAttack, general->tDefense = r.tDefense;
        break;
    case 3:
    case 4:
        newTemplate = kind == 4 || general->xmlId != r.templateId;
        if (newTemplate) takeTemplate(*general, r.templateId);
        general->currentHP = r.currentHP, general->maxHP = r.maxHP;
        general->power = r.power, general->constitution = r.constitution;
        general->will = r.will, general->tenacity = r.tenacity;
        general->mAttack = r.mAttack, general->mDefense = r.mDefense, general->tAttack = r.tAttack;
        general->tDefense = r.tDefense, general->sAttack = r.sAttack;
        R_GeneralUpdateCmd::Stats::setSecondary(*general, r.secondary);
        general->equipEffectType = r.equipEffectType, general->equipEffect = r.equipEffect;
        break;
    case 5: general->name = r.name; break;
    }

    auto board = rt::find<GeneralListInfoMediator>();
    if (newTemplate && board && board->selectId == general->id) board->showItem(general, true);
    if (kind == 4 && general->quality() >= QUALITY_UP_CLOSES) send(EventConst::HIDE_UI, QUALITY_UP_BOARD);
    send(EventConst::GENERAL_ITEM_CHANGE, general);
    send(EventConst::UPDATA_ROLE_SKIN_EVENT, general);
    if (!r.refresh) return;
    if (board) board->updateGeneral(generals->generalArr().value_or(GeneralInfosProxy::GeneralList{}));
    if (general == generals->selfGeneral())
        if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(generals->selfGeneral());
    if (kind == 5)
        if (auto role = SceneRoles::activeRole(general->id)) role->setRoleText(general->colorName());
}

GAME_COMMAND(R_GeneralUpdateRaptCmd)
