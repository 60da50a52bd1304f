#pragma once
// "WALK_SCENE_S" ([x, y] in scene coordinates): reports the own role's walk
// target or key-walk position in the city: op 1537 with each coordinate
// truncated, divided by 0.74 and truncated toward zero again.
#include "GameLogic/GameConst/packet_ops/Scenes.h"
#include "GameMvc/Command/ProxyCommand.h"
#include "GameMvc/Proxy/newScene/CitySceneProxy.h"
#include "rt/display/Geometry.h"

class S_WalkSceneCmd : public ProxyCommand<PacketConst::WALK_SCENE_S, CitySceneProxy> {
protected:
    void delegate(CitySceneProxy& proxy, const rt::Point& point) override;
};
