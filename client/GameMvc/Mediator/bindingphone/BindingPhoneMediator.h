#pragma once
// The phone-binding reward ("BindingPhoneMediator",
// GameConst::BINDING_PHONE_CONST): whether the reward is taken, set by the
// server's answer. No control of the client opens the board; were it
// shown, the answer hides its getAward_btn and shows its taken mark
// hasGain_mc.
#include <memory>
#include <string>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class BindingPhoneMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "BindingPhoneMediator";

    explicit BindingPhoneMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    bool hasGain = false;  // the reward is taken
    // The server's answer: the reward is taken.
    void gained();
};
