#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"

#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace scenebuild {

void createNpcs(BaseSceneMediator& scene, const std::vector<int32_t>& npcIds, int32_t sceneId) {
    auto gates = MapGateProxy::find();
    const int32_t maxNote = gates ? gates->maxNote : 0;
    for (int32_t id : npcIds) {
        GeneralVOPtr npc = SenceNpcXmlUtild::createNpcById(id, sceneId);
        if (npc && npc->gateId < maxNote) scene.createNpc(npc);
    }
}

void clearRoom() {
    auto room = rt::Facade::getInstance().mediator<FbSceneMediator>(FbSceneMediator::NAME);
    if (room) room->clear();
}

}  // namespace scenebuild
