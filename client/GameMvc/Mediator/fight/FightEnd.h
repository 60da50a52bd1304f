#pragma once
// What the commands of a fight's end share: what the active scene takes of
// the end (FightEndScene; the scene itself is scenes::active(), CurrentScene.h)
// and the gate rules of the reward.
#include <cstdint>
#include <memory>

#include "VO/FieldVO.h"

class CurrentScene;
class FightEndScene;
class FightPassBoardMediator;
namespace rt {
class DisplayObjectContainer;
class Shape;
}  // namespace rt

struct FightEnd {
    // Gates up to this id show no victory board.
    static constexpr uint32_t BOARD_MIN_GATE = 4;

    // The end calls of the scene; null (and one line naming `what`) when
    // the scene does not take them.
    static FightEndScene* endCalls(CurrentScene& scene, const char* what);

    // FieldSceneProxy.currentField, or null.
    static FieldVOPtr currentField();
    // Gate kinds 1, 2, 3 and 5: those that stop the field auto-fight.
    static bool autoFightGate(int32_t kind);
    // The current field is in "hidePassBoardGate" and this is its first
    // fight: the reward shows no board.
    static bool passBoardHidden(const FieldVO& gate);

    static std::shared_ptr<FightPassBoardMediator> passBoard();

    // A result board's backdrop: centres the board across the stage and
    // paints, behind its children, a black veil of `alpha` over the whole
    // stage (part of the board, so a tap anywhere is a tap on it).
    static std::shared_ptr<rt::Shape> veil(rt::DisplayObjectContainer& board, double alpha, const char* name);
};
