#pragma once
// The kill action's final award animation ("KillActionAwardMediator",
// GameConst::KILL_ACTION_AWARD_CONST, skin "KillActionAwardSkin" of
// "killActionSwf", frameless and centred). Every showing plays the skin's
// clip `animation` from its first frame at full opacity; at its last frame
// the clip stops, holds 2 s, fades out over 2 s and the board closes
// itself. While it plays the commander of the kill action room stands still
// (KillActionProxy::isAward); the close lets him walk again and claims the
// final award (op 719). The claim's refusal, the room's leaving and a new
// showing stop the run where it is.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/tween/Tween.h"

class KillActionAwardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "KillActionAwardMediator";
    static constexpr double HOLD_SECONDS = 2, FADE_SECONDS = 2;

    explicit KillActionAwardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~KillActionAwardMediator() override;

    const std::shared_ptr<rt::MovieClip>& animation() const { return animation_; }
    // The clip reached its last frame: the hold and the fade.
    bool fading() const { return fade_.active(); }

protected:
    void initBoardUI() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void lastFrame();
    void finished();

    std::shared_ptr<rt::MovieClip> animation_;
    rt::TweenHandle fade_;
};
