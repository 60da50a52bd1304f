#pragma once
// The hero gift panel ("HeroGiftMediator", registered at start): it drives
// the first-recharge board's second page ("tabSkin2"), handed over once by
// bind(). Children: count1_txt, count2_txt (mobile text 301 with "{0}" the
// total sign-ins), get1_btn to get3_btn (claim gifts 0 to 2: op 1076 through
// SignInRegisterProxy::getSignGeneralAward), hasGain1_mc to hasGain3_mc (the
// taken marks) and tip1 to tip3 (a tap shows the card of general 114300031,
// 114400031 or 114500031). Buttons 1 and 2 are enabled while their gift is
// claimable and not taken; button 3 while gift 3 is not taken and the
// player's VIP level is at least 5. A grey button takes no taps.
#include <array>
#include <memory>

#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

class HeroGiftMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HeroGiftMediator";
    static constexpr uint32_t TEXT_COUNT = 301;  // mobile text
    static constexpr int32_t GIFT3_VIP = 5;
    static constexpr std::array<uint32_t, 3> GENERALS{114300031, 114400031, 114500031};

    explicit HeroGiftMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(std::move(name), std::move(view)) {}

    // Takes the page clip (once) and wires its buttons and general tips.
    void bind(const std::shared_ptr<rt::DisplayObject>& page);
    void initAfterShow();
    // Button 1 to 3: enabled, or grey and deaf to taps.
    void setBtnEnabled(int button, bool enabled);
    bool btnEnabled(int button) const;
    bool hasComponent() const { return bound_; }
    bool isStage() const;

    std::array<std::shared_ptr<rt::DisplayObject>, 3> getBtns, hasGainMcs, tips;
    std::array<std::shared_ptr<rt::DisplayObject>, 2> countTxts;

private:
    std::array<bool, 3> enabled_{};
    bool bound_ = false;
    rt::ListenerScope listeners_;
};
