#pragma once
// The become-VIP board. Only the flag the HUD shares with it is here; the
// VIP feature builds the board (it is not registered before that).
#include "GameMvc/Mediator/BaseBoardMediator.h"

class TurnIntoVipMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TurnIntoVipMediator";

    explicit TurnIntoVipMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // Set when the board opened by itself; never cleared, so it does that
    // at most once in a run of the program.
    static inline bool hasAutoOpen = false;
};
