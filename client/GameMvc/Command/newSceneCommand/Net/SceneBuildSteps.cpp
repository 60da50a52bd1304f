/*
 * Steps for a scene change: putting the NPCs in, emptying the dungeon room and setting the HUD
 * parts. Each step looks up the proxies and mediators it needs when called and passes over those
 * it does not find.
 */
#include "GameMvc/Command/newSceneCommand/Net/SceneBuildSteps.h"

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/Scenes.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/FbScene/FbSceneProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "VO/GeneralNpc.h"
#include "VO/GeneralVOPtr.h"
#include "rt/mvc/FindShown.h"
#include "view/main/HBox.h"
#include "view/main/SelfInfoComponent.h"
#include "xmlUtils/SenceNpcXmlUtild.h"

namespace scenebuild {

void createNpcs(BaseSceneMediator& scene, const std::vector<int32_t>& npcIds, int32_t sceneId) {
    // The lambda may hold the scene by reference because the other overload calls it only before
    // returning.
    createNpcs(npcIds, sceneId, [&scene](const GeneralVOPtr& npc) { scene.createNpc(npc); });
}

void createNpcs(const std::vector<int32_t>& npcIds, int32_t sceneId,
                const std::function<void(const std::shared_ptr<GeneralVO>&)>& create) {
    auto gates = rt::find<MapGateProxy>();
    // Without the proxy the limit is 0, so an NPC with gateId 0 is left out as well. With maxNote
    // 5, gateId 4 is created and 5 is not.
    const int32_t maxNote = gates ? gates->maxNote : 0;
    for (int32_t id : npcIds) {
        GeneralVOPtr npc = SenceNpcXmlUtild::createNpcById(id, sceneId);
        if (npc && npcOf(*npc).gateId < maxNote) create(npc);
    }
}

void clearRoom(bool city) {
    auto& f = rt::Facade::getInstance();
    // The stored room is dropped even when no room scene is registered, and "HIDE_UI" is sent in
    // either case.
    if (auto state = rt::find<FbSceneProxy>()) state->room = nullptr;
    if (auto room = rt::find<FbSceneMediator>()) {
        room->timeIndex = 0;
        // A room build still waiting for its picture never ends now (the
        // newer wait ended it), so its mark ends here.
        room->isCreating = false;
        room->clear();
        room->endLastTime();
        room->endWaitStratTime();
        if (city) room->clearEscape();
    }
    f.send(EventConst::HIDE_UI, std::string(FbSceneMediator::NAME));
}

namespace {}  // namespace

// The fight flag touches the war-bible button alone; the other parts show in a fight too.
void showCityHud(bool cityInFight) {
    auto hud = rt::findShown<MainUIMediator>();
    if (!hud) return;
    if (hud->selfInfoComponent) hud->selfInfoComponent->setVisible(true);
    if (hud->hbox) hud->hbox->setVisible(true);
    if (hud->promptList) hud->promptList->setVisible(true);
    // The button is set both ways, so one shown earlier is hidden when a fight covers the city.
    // The feature is looked up only when there is no fight.
    if (hud->warBibleBtn1)
        hud->warBibleBtn1->setVisible(!cityInFight && TaskGuideProxy::rowOpen(GameConst::OPEN_WAR_BIBLE));
}

void hideFieldHud() {
    auto hud = rt::findShown<MainUIMediator>();
    if (hud && hud->selfInfoComponent) hud->selfInfoComponent->setVisible(false);
}

}  // namespace scenebuild
