/*
 * Carries the corps battle's replies into the roster and from there to the room scene. Each
 * handler reads its packet into locals before it changes anything, then writes the roster, then
 * calls the scene. The two are looked up separately, so a missing roster does not keep the scene
 * from being refreshed, nor the other way round.
 */
#include "GameMvc/Command/FbSceneCommand/net/CorpsBattleCmds.h"

#include <cmath>
#include <string>

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/GameInstance/TeamMemberProxy.h"
#include "view/newScene/Role.h"

namespace {

std::shared_ptr<FbSceneMediator> shownRoom() {
    auto scene = rt::find<FbSceneMediator>();
    return scene && scene->inScene() ? scene : nullptr;
}

}  // namespace

void R_CorpsReadyRoomWaitStartTimeCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readShort();
    auto roster = rt::find<TeamMemberProxy>();
    // Kept as a point on the run clock, not as a remaining count: 30 seconds received at clock
    // 100.6 give 130.
    if (roster) roster->waitStartTime = int32_t(std::trunc(seconds + TeamMemberProxy::runClock()));
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    if (scene->inScene()) scene->waitStartDisplayUpdata();
    scene->setWaitStartTime();
}

void R_CorpsBattleInitCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readShort();
    const int32_t side1 = uint8_t(packet.readByte());
    const int32_t total1 = packet.readInt();
    const int32_t side2 = uint8_t(packet.readByte());
    const int32_t total2 = packet.readInt();
    // The side byte picks the field, so the two records may come in either order: side 2 with 50,
    // then side 1 with 80, leaves resource1 at 80 and resource2 at 50.
    if (auto roster = rt::find<TeamMemberProxy>()) {
        roster->isMatch = false;
        roster->gameStart = true;
        roster->setLastTime(seconds);
        (side1 == 1 ? roster->resource1 : roster->resource2) = total1;
        (side2 == 1 ? roster->resource1 : roster->resource2) = total2;
    }
    auto scene = rt::find<FbSceneMediator>();
    if (!scene) return;
    scene->endWaitStratTime();
    if (scene->inScene()) {
        scene->resourceUpdata();
        scene->setTargetText();
    }
    scene->startLastTime();
}

void R_CorpsResourceCollectCmd::read(RecvPacket& packet) {
    const std::string key = packet.readUTF();
    const int32_t amount = packet.readShort();
    // Written before the scene is asked, because setRoleResource gets only the role and not the
    // amount; the roster also takes it while no room is shown.
    if (auto roster = rt::find<TeamMemberProxy>())
        if (auto member = roster->getMemberByIndex(key)) member->resource = amount;
    auto scene = shownRoom();
    if (!scene) return;
    if (auto role = scene->getRoleByIndex(key)) scene->setRoleResource(*role);
}

GAME_COMMAND(S_CorpsBattleJoinCmd)
GAME_COMMAND(S_CorpsResourceCollectCmd)
GAME_COMMAND(S_CorpsResourceHandInCmd)
GAME_COMMAND(R_CorpsReadyRoomWaitStartTimeCmd)
GAME_COMMAND(R_CorpsBattleInitCmd)
GAME_COMMAND(R_CorpsResourceCollectCmd)
