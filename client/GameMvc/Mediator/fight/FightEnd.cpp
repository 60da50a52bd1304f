#include "GameMvc/Mediator/fight/FightEnd.h"

#include <algorithm>
#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

rt::Facade& facade() { return rt::Facade::getInstance(); }

template <class Scene>
std::shared_ptr<Scene> active(const char* name) {
    auto scene = facade().mediator<Scene>(name);
    return scene && scene->inScene() ? scene : nullptr;
}

FightEndScene* endCalls(const std::shared_ptr<rt::Mediator>& scene, const char* what) {
    auto* calls = dynamic_cast<FightEndScene*>(scene.get());
    if (scene && !calls)
        rt::trace("FightEnd: " + scene->getMediatorName() + " takes no fight end; " + what + " is left out");
    return calls;
}

}  // namespace

std::shared_ptr<FieldMediator> FightEnd::field() { return active<FieldMediator>(FieldMediator::NAME); }
std::shared_ptr<FbSceneMediator> FightEnd::room() { return active<FbSceneMediator>(FbSceneMediator::NAME); }
std::shared_ptr<CityMediator> FightEnd::city() { return active<CityMediator>(CityMediator::NAME); }

FightEndScene* FightEnd::sceneOf(const std::shared_ptr<FieldMediator>& scene, const char* what) {
    return endCalls(scene, what);
}
FightEndScene* FightEnd::sceneOf(const std::shared_ptr<FbSceneMediator>& scene, const char* what) {
    return endCalls(scene, what);
}

FieldVOPtr FightEnd::currentField() {
    auto proxy = facade().retrieve<FieldSceneProxy>(FieldSceneProxy::NAME);
    return proxy ? proxy->currentField : nullptr;
}

bool FightEnd::autoFightGate(int32_t kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 5; }

bool FightEnd::passBoardHidden(const FieldVO& gate) {
    auto proxy = facade().retrieve<FieldSceneProxy>(FieldSceneProxy::NAME);
    if (!proxy || !proxy->isFirstFight) return false;
    const auto& list = GameConfigUtild::hidePassBoardGate();
    return std::find(list.begin(), list.end(), std::to_string(gate.id)) != list.end();
}

std::shared_ptr<FightPassBoardMediator> FightEnd::passBoard() {
    return facade().mediator<FightPassBoardMediator>(FightPassBoardMediator::NAME);
}

std::shared_ptr<rt::Shape> FightEnd::veil(rt::DisplayObjectContainer& board, double alpha, const char* name) {
    const double W = GameConst::STAGE_WIDTH, H = GameConst::STAGE_HEIGHT;
    board.setX((W - board.width()) / 2);
    auto shape = rt::make<rt::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0x000000, alpha);
    shape->graphics().drawRect(0, 0, W, H);
    shape->graphics().endFill();
    shape->setPosition(-board.x(), -board.y());
    board.addChildAt(shape, 0);
    return shape;
}
