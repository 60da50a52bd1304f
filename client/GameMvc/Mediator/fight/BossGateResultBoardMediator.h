#pragma once
// The boss gate's result board, as far as anything reaches it: the fight
// count that op 706 brings. Nothing opens the board (its fill packet is
// never dispatched) and nothing shows the count, so it has no view.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "rt/mvc/Facade.h"

class BossGateResultBoardMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "BossGateResultBoardMediator";
    explicit BossGateResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}

    int32_t fightCount = 0;
};
