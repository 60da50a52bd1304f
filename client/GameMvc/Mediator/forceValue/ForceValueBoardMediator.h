#pragma once
// The combat power board. Only what the feature-open pass uses is here;
// the development feature builds the board (it is not registered before
// that).
#include "GameMvc/Mediator/BaseBoardMediator.h"

class ForceValueBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ForceValueBoardMediator";

    explicit ForceValueBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // The open bits changed since the board was drawn.
    bool needUpdata = false;
    // Redraws the board while needUpdata is set.
    virtual void updataDisplay() {}
};
