#pragma once
// What the trial reply asks of the VIP-trial board ("VipExperienceMediator")
// once its skin is built: hide its take button. The board implements it;
// while the board is not in the client the reply asks nothing.
class VipTrialBoard {
public:
    static constexpr const char* NAME = "VipExperienceMediator";
    static constexpr const char* BECOME_VIP_NAME = "TurnIntoVipMediator";
    virtual ~VipTrialBoard() = default;
    virtual void hideGetBtn() = 0;
};
