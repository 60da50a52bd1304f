/*
 * Turns one buff reply into a notice for the own player and a change in the room scene. The notice
 * and the scene effect are decided separately, so either can happen without the other.
 */
#include "GameMvc/Command/crossFire/R_CrossFireAttackedCmd.h"

#include <string>

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "xmlUtils/GameConfigUtild.h"

void R_CrossFireAttackedCmd::read(RecvPacket& packet) {
    const std::string key = packet.readUTF();
    const bool applied = packet.readBoolean();
    bool first = false, second = false;
    int32_t magicId = 0, seconds = 0;
    if (applied) {
        first = packet.readBoolean();
        second = packet.readBoolean();
        magicId = packet.readInt();
        seconds = packet.readByte();
    }
    auto scene = rt::find<FbSceneMediator>();
    if (!scene || !scene->inScene()) return;
    if (!applied) return scene->removeRolebuff(key);
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the proxy or an own general this is false, which costs only the notice; the scene
    // part still runs.
    const bool own = generals && generals->selfGeneral() && coreOf(*generals->selfGeneral()).index2 == key;
    // The effect lands when the two flags agree; the own player reads tip1
    // exactly when the second flag is set.
    if (auto magic = GameConfigUtild::getMagicVO(magicId); magic && own) {
        // Flags true and true give tip1 and the effect, false and false tip2 and the effect, true
        // and false tip2 alone, false and true tip1 alone.
        const std::string& tip = second ? magic->tip1 : magic->tip2;
        if (!tip.empty()) send(EventConst::SYSTEM_MESSAGE_ADD, tip);
    }
    if (first == second) scene->attacked(key, magicId, seconds);
}

GAME_COMMAND(R_CrossFireAttackedCmd)
