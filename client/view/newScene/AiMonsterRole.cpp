/*
 * Keeps a monster turned toward a weakly held role: setReference() and stand() both call turn(),
 * which does nothing once that role is gone.
 */
#include "view/newScene/AiMonsterRole.h"

#include <cmath>

AiMonsterRole::AiMonsterRole(std::string skinUrl, GeneralVOPtr roleVo, bool listen, std::string baseUrl)
    : Role(std::move(skinUrl), std::move(roleVo), listen, std::move(baseUrl)) {
    attack_hot_Area_X = Monster_hot_Area_X;
    attack_hot_Area_Y = Monster_hot_Area_Y;
}

void AiMonsterRole::setReference(const std::shared_ptr<Role>& role) {
    reference_ = role;
    turn();
}

void AiMonsterRole::initCreatePoint() {
    createX = static_cast<int>(std::trunc(x()));
    createY = static_cast<int>(std::trunc(y()));
}

void AiMonsterRole::turn() {
    // With this figure at x 400 and the role at 500, face() gets true; at equal x it gets false.
    if (auto target = reference_.lock()) face(x() < target->x());
}

// A figure in state 0 or 99 neither turns nor has its AiState 2 or 4 reset.
void AiMonsterRole::stand() {
    if (state == 0 || state == 99) return;
    Role::stand();
    turn();
    if (AiState == 2 || AiState == 4) AiState = 0;
}

bool AiMonsterRole::enjoy() {
    if (state == 99) return false;
    AiState = 3;
    return false;
}

void AiMonsterRole::setIsShowFight(bool v) {
    Role::setIsShowFight(v);
    AiState = v ? -1 : 3;
}

void AiMonsterRole::removeSelf() {
    AiState = -1;
    reference_.reset();
    Role::removeSelf();
}
