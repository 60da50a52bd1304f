/*
 * Applies a partial update to one general and redraws what shows it. The kind byte steers the
 * whole path: readRefresh parses the matching body into a Refresh, read finds the general and, for
 * kinds 3 and 4, its template, and a switch copies the values over. Checks that can drop the
 * packet come before the first change, so a general is never left half updated by them. The steps
 * after the switch are common to all kinds and work from the general as already changed.
 */
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateRaptCmd.h"

#include <array>
#include <string>

#include "GameLogic/GameConst/EventConst/Development.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/GeneralCommand/Net/R_GeneralUpdateCmd.h"
#include "GameMvc/Mediator/General/GeneralListInfoMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/MilitaryExploitAndExpAnimationMediator.h"
#include "GameMvc/Mediator/newScene/SceneRoles.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/CataloguesSeam.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/Trace.h"
#include "view/newScene/Role.h"

namespace {

// The scenes whose figures a refresh redraws, each tested in turn.
constexpr const char* SCENES[] = {"CityMediator", "FieldMediator", "FbSceneMediator"};

// What one refresh carries, read before anything changes.
struct Refresh {
    int32_t currentHP = 0, currentExp = 0, maxHP = 0;
    int32_t mAttack = 0, mDefense = 0, tAttack = 0, tDefense = 0, sAttack = 0;
    int32_t templateId = 0;
    // Kinds 1, 2 and 5 carry no flag byte and rely on this default for their redraw.
    bool refresh = true;
    int32_t power = 0, constitution = 0, will = 0, tenacity = 0;
    std::array<int32_t, 8> secondary{};
    int32_t equipEffectType = 0, equipEffect = 0;
    std::string name;
};

// Fills only the fields the kind carries and leaves the rest at zero, so the caller must copy just
// those of the same kind. Kind 1, for instance, leaves mAttack at 0, and copying it would wipe the
// general's value.
Refresh readRefresh(RecvPacket& p, int32_t kind) {
    Refresh r;
    switch (kind) {
    case 1: r.currentHP = p.readInt(), r.currentExp = p.readInt(), r.maxHP = p.readInt(); break;
    case 2:
        r.currentHP = p.readInt(), r.maxHP = p.readInt();
        r.mAttack = p.readInt(), r.mDefense = p.readInt(), r.tAttack = p.readInt(), r.tDefense = p.readInt();
        break;
    case 3:
    case 4:
        r.templateId = p.readInt();
        // Only the value 1 asks for a redraw; 0, 2 or any other byte turns it off.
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

// The looks of the template: what a new template changes of a general.
void takeLooks(GeneralVO& g, const GeneralVO& templ, int32_t templateId) {
    // The id belongs to the core part, which copyLook is not given, so it is set by hand. Kind 3
    // compares against it on the next refresh.
    coreOf(g).xmlId = templateId;
    lookOf(g).copyLook(lookOf(templ));
}

// Shared by kinds 3 and 4. Their body holds no experience, so currentExp is still 0 in the refresh
// and is left out here.
void takeValues(GeneralVO& g, const Refresh& r) {
    fightOf(g).currentHP = r.currentHP, fightOf(g).maxHP = r.maxHP;
    fightOf(g).power = r.power, fightOf(g).constitution = r.constitution, fightOf(g).will = r.will,
    fightOf(g).tenacity = r.tenacity;
    fightOf(g).mAttack = r.mAttack, fightOf(g).mDefense = r.mDefense, fightOf(g).tAttack = r.tAttack;
    fightOf(g).tDefense = r.tDefense, fightOf(g).sAttack = r.sAttack;
    R_GeneralUpdateCmd::Stats::setSecondary(g, r.secondary);
    fightOf(g).equipEffectType = r.equipEffectType, fightOf(g).equipEffect = r.equipEffect;
}

}  // namespace

void R_GeneralUpdateRaptCmd::read(RecvPacket& p) {
    const int32_t id = p.readInt();
    const int32_t kind = p.readByte();
    const Refresh r = readRefresh(p, kind);
    const bool wholeRecord = kind == 3 || kind == 4;
    auto generals = rt::find<GeneralInfosProxy>();
    if (!generals) return;
    GeneralVOPtr general = wholeRecord ? R_GeneralUpdateCmd::lookUp(id, true) : generals->getTeamGeneralById(id);
    if (!general) {
        if (wholeRecord) rt::trace("R_GeneralUpdateRaptCmd: no general", id, "is held; the refresh is dropped");
        return;
    }
    GeneralVOPtr templ;
    if (wholeRecord) {
        // Made before anything is written, and also when kind 3 names the template the general
        // already has, so an unknown id drops the whole packet.
        templ = Catalogues::createGeneral(uint32_t(r.templateId));
        if (!templ) {
            rt::trace("R_GeneralUpdateRaptCmd: template", r.templateId, "is unknown; general", id, "is left as it was");
            return;
        }
    }
    // Traced without returning: the switch changes nothing for such a kind, and the common steps
    // still run.
    if (kind < 1 || kind > 5) rt::trace("R_GeneralUpdateRaptCmd: refresh kind", kind, "is unknown for general", id);

    const bool own = coreOf(*general).id == coreOf(*generals->selfGeneral()).id;
    auto board = rt::find<GeneralListInfoMediator>();
    // Call this only after looks and values are both written, since the board and the handlers of
    // the message are given the general as it stands at that moment.
    auto newLooks = [&] {
        if (board && board->selectId == coreOf(*general).id) board->showItem(general, true);
        send(EventConst::UPDATA_ROLE_SKIN_EVENT, general);
    };
    switch (kind) {
    case 1:
        fightOf(*general).currentHP = r.currentHP, coreOf(*general).currentExp = uint32_t(r.currentExp),
        fightOf(*general).maxHP = r.maxHP;
        break;
    case 2:
        fightOf(*general).currentHP = r.currentHP, fightOf(*general).maxHP = r.maxHP;
        fightOf(*general).mAttack = r.mAttack, fightOf(*general).mDefense = r.mDefense;
        fightOf(*general).tAttack = r.tAttack, fightOf(*general).tDefense = r.tDefense;
        break;
    case 3:
        takeValues(*general, r);
        // The comparison has to come before takeLooks, which overwrites xmlId. With 1001 held, a
        // packet naming 1001 changes values only, while 1002 also copies the looks and announces
        // them.
        if (coreOf(*general).xmlId != r.templateId) {
            takeLooks(*general, *templ, r.templateId);
            newLooks();
            if (own) send(EventConst::SELF_CREATE_ID_UPDATE, general);
        }
        break;
    case 4:
        // No comparison here: even an unchanged template id copies the looks and announces them.
        takeLooks(*general, *templ, r.templateId);
        takeValues(*general, r);
        newLooks();
        // The quality is the new template's, as takeLooks has already run: a rise from 4 to 5
        // closes the board, one from 3 to 4 leaves it open.
        if (lookOf(*general).quality() >= QUALITY_UP_CLOSES) send(EventConst::HIDE_UI, QUALITY_UP_BOARD);
        if (auto role = SceneRoles::activeRole(coreOf(*general).id))
            if (auto effects = rt::find<MilitaryExploitAndExpAnimationMediator>()) effects->showUpgradeBody(role, {});
        break;
    case 5: coreOf(*general).name = r.name; break;
    default: break;
    }

    send(EventConst::GENERAL_ITEM_CHANGE, general);
    send(EventConst::SCENE_BLOOD_GLOW_CHECK);
    // A flag of 0 skips the direct redraws only; the messages before and after this block are sent
    // regardless.
    if (r.refresh) {
        if (board) board->updateGeneral(generals->generalArr().value_or(GeneralInfosProxy::GeneralList{}));
        if (own)
            if (auto hud = rt::find<MainUIMediator>()) hud->setSelfInfo(generals->selfGeneral());
        // The loop does not stop at the first hit, so a figure is redrawn in each listed scene
        // that is active and holds it.
        for (const char* name : SCENES) {
            auto scene = rt::find<SceneRoles>(name);
            auto role = scene && scene->inScene() ? scene->getRoleById(coreOf(*general).id) : nullptr;
            if (!role) continue;
            if (wholeRecord) {
                // The figure's own record may be another object than the one changed above, so the
                // effect is written there too.
                if (role->role()) fightOf(*role->role()).equipEffect = fightOf(*general).equipEffect;
                role->setEquipEffect(fightOf(*general).equipEffect);
            } else if (kind == 5) {
                // colorName escapes the server's name itself.
                role->setRoleText(colorNameOf(*general));
            }
        }
    }
    send(EventConst::HOEMTOWN_INIT);
}

GAME_COMMAND(R_GeneralUpdateRaptCmd)
