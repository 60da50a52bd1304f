#pragma once
// What the commands of a fight's end share: the scene that is showing (the
// field, the dungeon room, the city), what those scenes take of the end
// (FightEndScene), the victory board and the gate rules of the reward.
#include <cstdint>
#include <memory>

#include "VO/FieldVO.h"

class FieldMediator;
class FbSceneMediator;
class CityMediator;
class FightEndScene;
class FightPassBoardMediator;
namespace rt {
class DisplayObjectContainer;
class Shape;
}  // namespace rt

struct FightEnd {
    // Gates up to this id show no victory board.
    static constexpr uint32_t BOARD_MIN_GATE = 4;

    // The scene of that kind while it is the active one, else null.
    static std::shared_ptr<FieldMediator> field();
    static std::shared_ptr<FbSceneMediator> room();
    static std::shared_ptr<CityMediator> city();
    // The end calls of the active field or room; null (and one line naming
    // `what`) when the scene does not take them.
    static FightEndScene* sceneOf(const std::shared_ptr<FieldMediator>& scene, const char* what);
    static FightEndScene* sceneOf(const std::shared_ptr<FbSceneMediator>& scene, const char* what);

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
