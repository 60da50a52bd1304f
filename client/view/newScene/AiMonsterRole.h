#pragma once
// A monster of the dungeon rooms: a figure with a 300 x 300 contact box
// that turns toward the watched player's role whenever it stands or a role
// is given. It never walks by itself and never plays "enjoy" (its idle
// chance still resets and may talk); its AiState records what the room
// last did with it and has no effect on its ticks.
#include <memory>

#include "view/newScene/Role.h"

class AiMonsterRole : public Role {
public:
    static constexpr int ATTACK_RANGE_X = 175;
    static constexpr int ATTACK_RANGE_Y = 75;
    static constexpr int Monster_hot_Area_X = 300;
    static constexpr int Monster_hot_Area_Y = 300;

    explicit AiMonsterRole(std::string skinUrl, GeneralVOPtr roleVo = nullptr, bool listen = true,
                           std::string baseUrl = "commBase1");

    int createX = 0, createY = 0;  // the spawn point
    int AiState = 0;

    std::shared_ptr<Role> reference() const { return reference_.lock(); }
    void setReference(const std::shared_ptr<Role>& role);
    // Spawn point = the current position, truncated.
    void initCreatePoint();

    void stand() override;
    bool enjoy() override;
    void setIsShowFight(bool v) override;
    void removeSelf() override;

private:
    void turn();
    std::weak_ptr<Role> reference_;
};
