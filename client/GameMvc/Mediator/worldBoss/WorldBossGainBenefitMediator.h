#pragma once
// The world boss HUD's buff buttons, on the HUD skin's `buff_mc`: `mc1`
// the gold buff, `mc2` the second buff, `mc3` the free buff, each with
// `label` and `btn`. The free buff shows after the server offers it (op
// 704) and hides when used; the two buy buttons show while purchases are
// left (buyCount, op 705) and the gold buff only from its VIP level
// ("moneyBenifitVisible", usable from "moneyBenifitOpen"). Buying goes
// through the recharge prompt (the gold buff: 10 gold, client text 8998)
// and a confirmation with the no-reminder key 7 (client texts 887, 888).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
}

class WorldBossGainBenefitMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBossGainBenefitMediator";
    static constexpr int32_t GOLD_BUFF = 1, SECOND_BUFF = 2;
    static constexpr int32_t GOLD_BUFF_PRICE = 10;
    static constexpr int32_t NO_REMINDER_KEY = 7;
    static constexpr uint32_t TEXT_GOLD_SHORT = 8998, TEXT_ASK_GOLD = 887, TEXT_ASK_SECOND = 888, TEXT_TIP_GOLD = 8990,
                              TEXT_TIP_SECOND = 8991, TEXT_TIP_FREE = 8992, TEXT_LOCKED = 8995;
    static constexpr uint32_t GLOW_GOLD = 0xFFD800, GLOW_SECOND = 0xFF9C00, GLOW_FREE = 0x00D8FF;

    explicit WorldBossGainBenefitMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossGainBenefitMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }

    void open();
    void close();
    void checkMoneyBenifitOpen();
    int32_t buyCount() const { return buyCount_; }
    // Purchases left (op 705): both buy buttons show while above 0.
    void setBuyCount(int32_t count);
    // The taps: buy a buff, claim the free one.
    void buy(int32_t type);
    void claimFree();

    std::shared_ptr<rt::DisplayObject> mc1, mc2, mc3;

private:
    std::shared_ptr<rt::DisplayObject> clip_;
    int32_t buyCount_ = 0;
    bool goldOpen_ = false;
    rt::ListenerScope listeners_;
};
