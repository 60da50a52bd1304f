#pragma once
// The win-streak reward confirmation ("StreakAwardQuestMediator",
// GameConst::CHALLENGE_STREAK_REWARD_BOARD_CONST, skin "StreakAwardQuestSkin"
// of "challengeswf"; no frame, centred, masked). Client text 4871 split at
// "," gives the title, the captions over the current and the next reward
// and the yes and no labels; desc shows client text 4872; the streaks carry
// the suffix of client text 4870. Skin children: currentTitle, nextTitle,
// desc, yesBtn, noBtn, curStreak, nextStreak, curReward, nextReward (the
// last two reward skins: icon, numText, labelText). Yes claims the reward
// ("ARENA_REWARD_CW_DRAW_S") and closes; no closes.
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}
class RewardView;

class StreakAwardQuestMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "StreakAwardQuestMediator";
    static constexpr uint32_t TEXT_PARTS = 4871, TEXT_DESC = 4872, TEXT_SUFFIX = 4870;

    explicit StreakAwardQuestMediator(const std::string& name = NAME,
                                      std::shared_ptr<rt::DisplayObject> view = nullptr);

    // The streaks and rewards from ChallengeProxy.
    void updataDisplay();
    void yesHandle();

    std::shared_ptr<rt::TextField> currentTitle, nextTitle, desc, curStreak, nextStreak;
    std::shared_ptr<rt::DisplayObject> yesBtn, noBtn;
    std::shared_ptr<RewardView> curReward, nextReward;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    std::string suffix_;
    rt::ListenerScope listeners_;
};
