#pragma once
// Steps the field build and the city build share.
#include <cstdint>
#include <vector>

class BaseSceneMediator;

namespace scenebuild {

// The scene NPCs of a city or gate: each id built from the scene NPC table
// for that scene, and put into the scene when its gate is passed (its
// gateId below MapGateProxy.maxNote).
void createNpcs(BaseSceneMediator& scene, const std::vector<int32_t>& npcIds, int32_t sceneId);
// The dungeon room scene is left (its time counters with it).
void clearRoom();

}  // namespace scenebuild
