#pragma once
// The strengthen page of the equipment workshop ("EquipmentStrengthMediator",
// page view2 of "EquipmentSkin"): asks what the next strengthen of the
// chosen piece costs and adds (op 336), shows the piece, its base attribute
// with the bonus, its stars, the cost in army votes and, for ten-star
// pieces, the super attribute; the strengthen button sends op 348 once, the
// automatic button (VIP levels of the settings "equipment"
// autoStrengthVisible / autoStrengthOpen) every 1000 ms until a stop rule
// holds. Every value shown is the server's.
// Page children: ok_btn, auto_btn, stop_btn, addValueText, add_mc,
// attriNameLabel, attriValueText, superAttri_mc, money_mc, moneyText,
// aimEquipName_txt, effect (a clip with a "start" label) and star with the
// star clips star1..star10 (100 frames). A page that lacks a child works
// without it (one diagnostic line).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentTabHooks.h"
#include "GameMvc/Proxy/equipment/IEquipment.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class TextField;
class Timer;
}  // namespace rt
class BitmapText;
class EquipVo;
class EquipView;

class EquipmentStrengthMediator : public ComponentBaseMediator, public IEquipment, public EquipmentTabHooks {
public:
    static constexpr const char* NAME = "EquipmentStrengthMediator";
    static constexpr const char* LIBRARY = "equipmentSwf";
    static constexpr const char* SUPER_GLYPHS = "StrengthArtText";
    // Client texts.
    static constexpr uint32_t IDLE_NAME = 3045, REFUSED = 3025, MONEY_TIP = 3040, SUPER_TIP = 3048,
                              LAST_STAR_TIP = 3027, ALL_STARS_TIP = 3049, NO_STAR_LEFT_TIP = 3035, NO_MONEY_TIP = 3034,
                              VIP_TIP = 3052;
    static constexpr double EFFECT_FPS = 12, AUTO_MS = 1000;
    static constexpr int STARS = 10, STAR_WIDTH = 24, STAR_ROW_WIDTH = 360;
    // What checkOpenVipPrivilege returns.
    static constexpr int32_t AUTO_HIDDEN = 0, AUTO_LOCKED = 1, AUTO_USABLE = 2;

    explicit EquipmentStrengthMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentStrengthMediator() override;

    // Binds the page on the first call; later calls change nothing.
    void setViewComponent(std::shared_ptr<rt::DisplayObject> page) override;

    void handleSelected() override;
    void updateView() override { handleSelected(); }
    void stopAuto() override;

    // A positive need reply.
    void updateLabelInfo(int32_t atrriAddValue, int32_t costMoney, int32_t superValue);
    // A refused need reply.
    void strengthDisabled();
    // A strengthen reply.
    void success();
    void createAddEffect(int32_t value);
    bool checkMoney() const;
    int32_t checkOpenVipPrivilege();
    void reset() override;

    // The taps (public for tests).
    void strengthTap();
    void autoTap();
    void stopTap();

    bool autoRunning() const;
    bool okEnabled() const { return okEnabled_; }
    bool autoEnabled() const { return autoEnabled_; }
    const std::string& okTip() const { return okTip_; }
    const std::string& autoTip() const { return autoTip_; }
    int32_t cost() const { return costMoney_; }

    std::shared_ptr<EquipView> aimEquip;
    std::shared_ptr<BitmapText> superValueTxt;
    std::shared_ptr<rt::DisplayObject> ok_btn, auto_btn, stop_btn, add_mc, superAttri_mc, money_mc;
    std::shared_ptr<rt::TextField> addValueText, attriNameLabel, attriValueText, moneyText, aimEquipName_txt;
    std::shared_ptr<rt::DisplayObjectContainer> star;
    std::shared_ptr<rt::ClipPlayer> effectPlayer;

    std::vector<std::string> listNotificationInterests() const override { return {}; }

private:
    void build(rt::DisplayObjectContainer& page);
    void setButton(const std::shared_ptr<rt::DisplayObject>& button, bool enabled);
    void setTip(const std::shared_ptr<rt::DisplayObject>& button, const std::string& tip);
    void stopEffect();
    void showPreview(bool on);
    void drawStars(int32_t total, int32_t level, int32_t progress);
    // The strengthen request for the current selection.
    void sendStrength(bool automatic);
    const EquipVo* chosenPiece() const;

    std::shared_ptr<rt::DisplayObject> page_;
    std::shared_ptr<rt::Timer> interval_;
    int32_t costMoney_ = 0;
    bool okEnabled_ = false, autoEnabled_ = false;
    std::string okTip_, autoTip_;
    rt::ListenerScope listeners_;
};
