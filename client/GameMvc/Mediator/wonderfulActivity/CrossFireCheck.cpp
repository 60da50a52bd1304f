/*
 * Runs an action at once, or holds it in an alert's callback until the player agrees to leave the
 * cross-fire board.
 */
#include "GameMvc/Mediator/wonderfulActivity/CrossFireCheck.h"

#include <memory>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Mediator/BaseUIMediator.h"
#include "GameMvc/Mediator/crossFire/CrossFireLeave.h"
#include "rt/mvc/Facade.h"
#include "view/comm/BoardKit.h"

namespace crossfire_check {

void thenRun(std::function<void()> action) {
    auto crossFire = rt::find<BaseUIMediator>(BOARD);
    if (!crossFire || !crossFire->isStage()) {
        action();
        return;
    }
    boardkit::askYesNo(TEXT_LEAVE, [action = std::move(action)] {
        // The board is looked up again because it may have left the stage while the question stood
        // open; the action runs in either case.
        if (auto open = rt::find<BaseUIMediator>(BOARD); open && open->isStage())
            if (auto crossFire = rt::find<CrossFireLeave>()) crossFire->closeHandler(true);
        action();
    });
}

}  // namespace crossfire_check
