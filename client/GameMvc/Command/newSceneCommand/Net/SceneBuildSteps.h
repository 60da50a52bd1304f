#pragma once
// Steps the field build and the city build share.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BaseSceneMediator;
class GeneralVO;

namespace scenebuild {

// The scene NPCs of a city or gate: each id built from the scene NPC table
// for that scene, and put into the scene when its gate is passed (its
// gateId below MapGateProxy.maxNote).
void createNpcs(BaseSceneMediator& scene, const std::vector<int32_t>& npcIds, int32_t sceneId);
// The same for any scene: `create` gets each NPC to put into it.
void createNpcs(const std::vector<int32_t>& npcIds, int32_t sceneId,
                const std::function<void(const std::shared_ptr<GeneralVO>&)>& create);
// The dungeon room is left for the city or a field, once the new picture
// has loaded: FbSceneProxy.room becomes null, the room scene's timeIndex 0
// and isCreating false (a room build still waiting for its picture was
// ended by this build's wait), then its clear, endLastTime and endWaitStratTime (with `city` also
// clearEscape), and "HIDE_UI" hides it.
void clearRoom(bool city);
// The HUD over a city just built: the player panel, the top row (`hbox`)
// and the prompt row show, the war-bible button while no fight covers the
// city and its feature is open. Nothing while the HUD has no skin.
void showCityHud(bool cityInFight);
// The HUD over a field just built: the player panel hides (the HUD shows it
// in the city only). Nothing while the HUD has no skin.
void hideFieldHud();

}  // namespace scenebuild
