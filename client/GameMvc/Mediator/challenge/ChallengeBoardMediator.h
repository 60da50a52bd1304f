#pragma once
// The arena board. Only what the cool-down replies and the fight screen use
// is here; the arena feature builds the board (it sends "CD_CLEAR_S" with
// 1).
#include <cstdint>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class ChallengeBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "ChallengeBoardMediator";

    explicit ChallengeBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(name, std::move(view)) {}

    // The clear price's cool-down second the tooltip was built for; -1
    // rebuilds it.
    int32_t nowClearTime = 0;
    // The board reloads its data when it is next shown.
    bool dataUpdata = false;

    // Shows the cool-down (ChallengeProxy) and the clear price.
    virtual void updataChallengeCd() {}

    // True puts the board's panels back and shows its close and help
    // buttons; false slides them away before a fight.
    virtual void setActionVisible(bool v) { actionVisible_ = v; }
    bool actionVisible() const { return actionVisible_; }

private:
    bool actionVisible_ = true;
};
