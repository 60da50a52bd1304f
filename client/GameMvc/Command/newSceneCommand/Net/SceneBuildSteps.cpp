#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace scenebuild {

void createNpcs(BaseSceneMediator& scene, const std::vector<int32_t>& npcIds, int32_t sceneId) {
    auto gates = rt::find<MapGateProxy>();
    const int32_t maxNote = gates ? gates->maxNote : 0;
    for (int32_t id : npcIds) {
        GeneralVOPtr npc = SenceNpcXmlUtild::createNpcById(id, sceneId);
        if (npc && npc->gateId < maxNote) scene.createNpc(npc);
    }
}

void clearRoom() {
    auto room = rt::find<FbSceneMediator>();
    if (room) room->clear();
}

namespace {

std::shared_ptr<MainUIMediator> skinnedHud() {
    auto hud = rt::find<MainUIMediator>();
    return hud && hud->hasComponent() ? hud : nullptr;
}

}  // namespace

void showCityHud(bool cityInFight) {
    auto hud = skinnedHud();
    if (!hud) return;
    if (hud->selfInfoComponent) hud->selfInfoComponent->setVisible(true);
    if (hud->hbox) hud->hbox->setVisible(true);
    if (hud->promptList) hud->promptList->setVisible(true);
    if (hud->warBibleBtn1)
        hud->warBibleBtn1->setVisible(!cityInFight && TaskGuideProxy::rowOpen(GameConst::OPEN_WAR_BIBLE));
}

void hideFieldHud() {
    auto hud = skinnedHud();
    if (hud && hud->selfInfoComponent) hud->selfInfoComponent->setVisible(false);
}

}  // namespace scenebuild
