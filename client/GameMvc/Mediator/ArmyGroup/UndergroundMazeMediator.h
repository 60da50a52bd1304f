#pragma once
// The corps underground maze ("UndergroundMazeMediator"): no board opens it;
// it keeps the three maze limits of the last op 551 message.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class UndergroundMazeMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "UndergroundMazeMediator";

    explicit UndergroundMazeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    int32_t fightMax = 0;
    int32_t nextArmyLevel = 0;
    int32_t nextMax = 0;
};
