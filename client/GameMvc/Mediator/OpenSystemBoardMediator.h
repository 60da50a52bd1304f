#pragma once
// The unlock presentation. Only what the local feature opening hands it is
// here: the rows to present and the call to make when the player confirms.
// The presentation feature builds the board (it is not registered before
// that).
#include <functional>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/BaseBoardMediator.h"

class OpenSystemBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "OpenSystemBoardMediator";

    explicit OpenSystemBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // Rows of GameConst::OPEN_LV_ARR, in table order (the board marks a row
    // presented by writing its introduceID).
    std::vector<OpenLvRow*> introduces;
    // The row the GM tool "open N" presents (not a row of the table).
    OpenLvRow gmRow;
    std::function<void()> backFun;

    // How the board is shown ("SHOW_UI"): at the origin, without the
    // opening tween, and kept when another board opens.
    static UIConstWrapper showing() {
        UIConstWrapper show(&GameConst::OPEN_SYSTEM_BOARD_CONST);
        show.autoRemove = false;
        show.isTween = false;
        show.x = 0;
        show.y = 0;
        return show;
    }
};
