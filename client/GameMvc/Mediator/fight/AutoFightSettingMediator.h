#pragma once
// The field auto-fight settings board ("AutoFightSettingMediator",
// GameConst::AUTOFIGHT_SETTING_CONST, skin "autoFightSetting" of
// "autoFightSwf", small framed window): how many fights a run on a gate
// asks the server for (op 393). No control of the client opens it; it is
// registered and opens with "SHOW_UI" and its descriptor, and the start
// reply hides it.
//
// Skin children: countBox and allBox (check boxes with "unSelected",
// "selected" and "label": a count, or all the stamina), countInput (input
// text, digits only, at most 5), costLabel (text) and startBtn (with a
// "label" text).
//
// "AUTO_FIGHT_GAGEID" with [gate id, type] (gate id -1: the current field)
// picks the gate and presets the count to the gate's autoFightCount. The
// count stays between 1 and the whole part of stamina / the game setting
// autoFightPhysicalPower (at least 1). The stamina cost is the count (one
// less on the current field) times autoFightPhysicalPower; costLabel shows
// client text 372 with it, green when the stamina covers it, red
// otherwise. Start (client text 365) is enabled only when the stamina
// covers the cost and sends op 393 with the count (all stamina: the whole
// part of stamina / cost per fight, one more on the current field), the
// gate id and the type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}
class CheckBox;

class AutoFightSettingMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "AutoFightSettingMediator";
    static constexpr uint32_t TEXT_ITEMS = 367, TEXT_ALL = 371, TEXT_COST = 372, TEXT_START = 365;
    static constexpr int MAX_DIGITS = 5;
    static constexpr uint32_t AFFORDABLE = 0x00FF00, UNAFFORDABLE = 0xFF0000;
    static constexpr int32_t CURRENT_FIELD = -1;

    explicit AutoFightSettingMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~AutoFightSettingMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The gate and run type the start asks for; the count preset to the
    // gate's autoFightCount.
    void setGate(int32_t gateId, int32_t type);
    // The count, kept between 1 and the most fights the stamina pays.
    void setCount(int32_t count);
    // All stamina (true) or the count (false).
    void setAllStamina(bool all);

    int32_t gateId() const { return gateId_; }
    int32_t type() const { return type_; }
    int32_t count() const { return count_; }
    bool allStamina() const { return all_; }
    // The count the start sends and the stamina it costs.
    int32_t requestCount() const;
    int32_t staminaCost() const;
    bool startEnabled() const;

    void startHandle();

    std::shared_ptr<CheckBox> countBox, allBox;
    std::shared_ptr<rt::TextField> countInput, costLabel;
    std::shared_ptr<rt::DisplayObject> startBtn;

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    static int32_t stamina();
    static int32_t perFight();
    int32_t maxCount() const;
    bool currentField() const { return gateId_ == CURRENT_FIELD; }
    void refresh();

    int32_t gateId_ = CURRENT_FIELD;
    int32_t type_ = 0;
    int32_t count_ = 1;
    bool all_ = false;
    bool refreshing_ = false;
    rt::ListenerScope listeners_;
};
