#include "GameMvc/Mediator/wonderfulActivity/CrossFireCheck.h"

#include <memory>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireLeave.h"
#include "rt/mvc/Facade.h"

namespace crossfire_check {

namespace {
std::shared_ptr<BaseUIMediator> board() {
    return std::dynamic_pointer_cast<BaseUIMediator>(rt::Facade::getInstance().retrieveMediator(BOARD));
}
}  // namespace

void thenRun(std::function<void()> action) {
    auto crossFire = board();
    if (!crossFire || !crossFire->isStage()) {
        action();
        return;
    }
    AlertOptions ask;
    ask.id = TEXT_LEAVE;
    ask.isMask = true;
    ask.hasNoBtn = true;
    ask.yesFun = [action = std::move(action)] {
        if (auto open = board(); open && open->isStage())
            if (auto crossFire = rt::find<CrossFireLeave>()) crossFire->closeHandler(true);
        action();
    };
    rt::Facade::getInstance().send(EventConst::SHOW_ALERT, ask);
}

}  // namespace crossfire_check
