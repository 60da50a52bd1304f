#pragma once
// The sweep board. Only the sweep state that the layer manager reads is
// here; the sweep feature builds the board itself.
#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/LayerKeys.h"

class MopupBoardMediator : public BaseBoardMediator, public SweepState {
public:
    static constexpr const char* NAME = "MopupBoardMediator";

    explicit MopupBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // True while a sweep runs.
    bool isRun() const override { return isRun_; }
    void setRun(bool run) { isRun_ = run; }

private:
    bool isRun_ = false;
};
