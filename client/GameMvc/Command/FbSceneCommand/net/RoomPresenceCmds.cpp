#include "GameMvc/Command/FbSceneCommand/net/RoomPresenceCmds.h"

#include <algorithm>
#include <string>

#include "GameMvc/ClassFactoryTable.h"
#include "GameMvc/Command/FbSceneCommand/net/R_CopySceneInterCmd.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "rt/core/Trace.h"
#include "xmlUtils/GeneralXmlUtild.h"
#include "xmlUtils/MasterGroupXmlUtild.h"

namespace {

// The room scene while it shows and is not being built, else null.
std::shared_ptr<FbSceneMediator> liveScene() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() && !scene->isCreating ? scene : nullptr;
}

std::shared_ptr<FbSceneMediator> shownScene() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

rt::LimitNotice playersNotice;

}  // namespace

void R_CopyAddHeroCmd::read(RecvPacket& p) {
    const roomentry::PlayerRecord record = roomentry::readPlayer(p);
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    auto roster = rt::find<TeamMemberProxy>();
    GeneralVOPtr role = roomentry::general(record, roster.get());
    if (!role) {
        rt::trace("R_CopyAddHeroCmd: template", record.templateId, "of player", record.index2,
                  "is not in the catalogue; the player is not added");
        return;
    }
    const auto& limit = R_CopySceneInterCmd::playerLimit;
    if (!state->getRoleByIndex(role->index2) && int64_t(state->roomRoles.size()) >= limit.value()) {
        playersNotice.passed(limit, "R_CopyAddHeroCmd: the room holds as many players as it keeps; more are left out");
        return;
    }
    state->addRole(role);
    auto scene = rt::find<FbSceneMediator>();
    if (scene && scene->inScene() && !scene->isCreating) scene->addOtherRole(role);
}

void R_CopyRemoveHeroCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    if (auto state = rt::find<FbSceneProxy>()) state->removeRole(key);
    auto scene = rt::find<FbSceneMediator>();
    if (scene && !scene->isCreating) scene->removeOtherRole(key);
}

void R_CopyRemoveMonsterTeamCmd::read(RecvPacket& p) {
    const int32_t groupIndex = p.readInt();
    if (auto scene = liveScene()) scene->removeMonsterByGroupIndex(groupIndex);
}

void R_CopyRemoveTargetCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    if (auto scene = liveScene()) scene->removeMonsterByIndex2(key);
}

void R_CopyRemoveAllTargetCmd::read(RecvPacket&) {
    if (auto scene = liveScene()) scene->removeAllMonster();
}

void R_CopyAddBossCmd::read(RecvPacket& p) {
    const int32_t roomId = p.readInt();
    MasterGroupXmlUtild::Options options;
    options.indexOrder = uint8_t(p.readByte());
    const int32_t groupId = p.readInt();
    const int32_t groupIndex = p.readInt();
    options.isFight = p.readBoolean();
    auto state = rt::find<FbSceneProxy>();
    if (!state || !state->room || state->room->id != roomId) return;
    auto group = MasterGroupXmlUtild::getGroupByID(groupId, groupIndex, options);
    if (group.empty()) return;
    const auto& limit = R_CopySceneInterCmd::groupLimit;
    if (int64_t(state->monsters.size()) >= limit.value()) {
        rt::trace("R_CopyAddBossCmd: the room keeps", limit.value(), "monster groups already; group", groupId,
                  "is left out (setting", std::string(limit.key()) + ")");
        return;
    }
    state->monsters.push_back(group);
    if (auto scene = shownScene()) scene->addMonster(group);
}

void R_CopyGateClearCmd::read(RecvPacket& p) {
    const int32_t roomId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    if (!state) return;
    for (const auto& room : state->allRooms)
        if (room && room->id == roomId) room->isClear = true;
}

void R_DressUpdateToOthersCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    const int32_t templateId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    GeneralVOPtr role = state ? state->getRoleByIndex(key) : nullptr;
    if (!role) return;
    auto look = GeneralXmlUtild::createGeneralSimplifyById(uint32_t(templateId));
    if (!look) {
        rt::trace("R_DressUpdateToOthersCmd: template", templateId, "is not in the catalogue; the look stays");
        return;
    }
    role->xmlId = look->xmlId;
    role->setQuality(look->quality());
    role->setSkinId(look->storedSkinId());
    role->levelSkin = look->levelSkin;
    role->rImgB = look->rImgB;
    role->sImg = look->sImg;
    role->bImg = look->bImg;
    role->aImg = look->aImg;
    role->hImg = look->hImg;
    auto scene = shownScene();
    auto figure = scene ? scene->getRoleByIndex(key) : nullptr;
    if (!figure) return;
    figure->setRole(role);
    figure->setUrl("LF_" + std::to_string(role->skinId()));
    figure->setMount();
}

void R_MountUpdataToOthersCmd::read(RecvPacket& p) {
    const std::string key = p.readUTF();
    const int32_t mountId = p.readInt();
    auto state = rt::find<FbSceneProxy>();
    GeneralVOPtr role = state ? state->getRoleByIndex(key) : nullptr;
    if (!role) return;
    role->mountId = mountId;
    auto scene = shownScene();
    auto figure = scene ? scene->getRoleByIndex(key) : nullptr;
    if (!figure) return;
    if (figure->role()) figure->role()->mountId = mountId;
    figure->setMount();
}

GAME_CLASS_FACTORIES(RoomPresenceCmds) {
    factories.command<R_CopyAddHeroCmd>("R_CopyAddHeroCmd");
    factories.command<R_CopyRemoveHeroCmd>("R_CopyRemoveHeroCmd");
    factories.command<R_CopyRemoveMonsterTeamCmd>("R_CopyRemoveMonsterTeamCmd");
    factories.command<R_CopyRemoveTargetCmd>("R_CopyRemoveTargetCmd");
    factories.command<R_CopyRemoveAllTargetCmd>("R_CopyRemoveAllTargetCmd");
    factories.command<R_CopyAddBossCmd>("R_CopyAddBossCmd");
    factories.command<R_CopyGateClearCmd>("R_CopyGateClearCmd");
    factories.command<R_DressUpdateToOthersCmd>("R_DressUpdateToOthersCmd");
    factories.command<R_MountUpdataToOthersCmd>("R_MountUpdataToOthersCmd");
    factories.command<S_DBExitCmd>("S_DBExitCmd");
    factories.command<S_CopyExitCmd>("S_CopyExitCmd");
    factories.command<S_TransportEffectCmd>("S_TransportEffectCmd");
}
