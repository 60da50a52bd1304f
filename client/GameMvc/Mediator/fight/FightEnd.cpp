/*
 * Stateless helpers for the end of a fight: they look up the proxy, board or scene interface at
 * each call and give null or false when it is absent, so callers must test the pointers.
 */
#include "GameMvc/Mediator/fight/FightEnd.h"

#include <algorithm>
#include <string>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/fight/FightPassBoardMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/FightEndScene.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "xmlUtils/GameConfigUtild.h"

FightEndScene* FightEnd::endCalls(CurrentScene& scene, const char* what) {
    auto* calls = scene.fightEnd();
    if (!calls) rt::trace("FightEnd: " + scene.sceneName() + " takes no fight end; " + what + " is left out");
    return calls;
}

FieldVOPtr FightEnd::currentField() {
    auto proxy = rt::find<FieldSceneProxy>();
    return proxy ? proxy->currentField : nullptr;
}

// Kind 4 is left out on purpose of the rule, not covered by a range.
bool FightEnd::autoFightGate(int32_t kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 5; }

bool FightEnd::passBoardHidden(const FieldVO& gate) {
    auto proxy = rt::find<FieldSceneProxy>();
    if (!proxy || !proxy->isFirstFight) return false;
    // The list holds ids as text, so the gate id is converted and must equal a whole entry: 12
    // does not match "112".
    const auto& list = GameConfigUtild::hidePassBoardGate();
    return std::find(list.begin(), list.end(), std::to_string(gate.id)) != list.end();
}

std::shared_ptr<FightPassBoardMediator> FightEnd::passBoard() { return rt::find<FightPassBoardMediator>(); }

std::shared_ptr<rt::Shape> FightEnd::veil(rt::DisplayObjectContainer& board, double alpha, const char* name) {
    const double W = GameConst::STAGE_WIDTH, H = GameConst::STAGE_HEIGHT;
    // Measured before the veil is added, since the stage-wide veil would count in the board's
    // width.
    board.setX((W - board.width()) / 2);
    auto shape = rt::make<rt::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0x000000, alpha);
    shape->graphics().drawRect(0, 0, W, H);
    shape->graphics().endFill();
    // Undoes the board's own offset: on a stage 1000 wide, a board 400 wide stands at x 300 and
    // its veil at -300, which is the stage's left edge.
    shape->setPosition(-board.x(), -board.y());
    board.addChildAt(shape, 0);
    return shape;
}
