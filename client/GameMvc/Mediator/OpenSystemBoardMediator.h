#pragma once
// The feature-unlock presentation board. Only what its callers hand it is
// here: the features to present and the call made when the presentation
// ends; the tutorial feature builds the board ("SHOW_UI" with
// GameConst::OPEN_SYSTEM_BOARD_CONST shows it).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class OpenSystemBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "OpenSystemBoardMediator";

    // One feature to present: its introduction, and the control of the HUD
    // that its icon flies to.
    struct Introduce {
        int32_t introduceID = 0;
        std::string tweenTarget;
        std::string tweenMediator;
        bool operator==(const Introduce&) const = default;
    };

    explicit OpenSystemBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    std::vector<Introduce> introduces;
    std::function<void()> backFun;
};
