#pragma once
// The compose page of the equipment workshop ("EquipmentComposeMediator",
// page view1 of "EquipmentSkin"): asks the server what composing the
// selection needs (op 329, action 1), shows the aim, the needed piece and
// the material with the count held, and sends the compose (op 330), plainly
// or paying the missing material with gold for VIP players.
// Page children: ok_btn, ok2_btn (each with a label), aimEquipName_txt,
// needNumText, materialNumText, currentItemLabel, currentMaterialLabel,
// levelNotReach, max_mc, effect_mc and effect (clips with a "start" label).
// A page that lacks a child works without it (one diagnostic line).
//
// Buttons are enabled, inert (grey, no taps) or locked (grey, taps only show
// the tooltip): the tap handlers act only while the button's children take
// input. Taps during the compose animation send further requests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Proxy/equipment/IEquipment.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class EquipView;

class EquipmentComposeMediator : public ComponentBaseMediator, public IEquipment {
public:
    static constexpr const char* NAME = "EquipmentComposeMediator";
    // Client texts.
    static constexpr uint32_t AIM_NAME = 3030, CANNOT_COMPOSE = 3024, PIECE_AT_HAND = 3028, PIECE_LINK = 3029,
                              PIECE_LINK_MEDAL = 3050, MATERIAL_LINK = 3055, ALERT_PIECE_MISSING = 3031,
                              ALERT_GOLD = 3032, RECHARGE = 3054, TIP_LEVEL = 3037, TIP_MATERIAL = 3038,
                              TIP_MEDAL = 3039, TIP_VIP = 3051;
    static constexpr double CLIP_FPS = 8;
    // What checkOpenVipPrivilege returns.
    static constexpr int32_t GOLD_HIDDEN = 0, GOLD_LOCKED = 1, GOLD_USABLE = 2;
    enum class ButtonState { Enabled, Locked, Inert };

    explicit EquipmentComposeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentComposeMediator() override;

    // Builds the page on the first call; every call places and gates the
    // gold button again.
    void setViewComponent(std::shared_ptr<rt::DisplayObject> page) override;

    // Asks the need of the current selection (op 329, action 1).
    void handleSelected() override;
    void updateView() override { handleSelected(); }
    // A positive need reply.
    void updateInfo(int32_t needID, int32_t materialID, int32_t materialNum, int32_t money, int32_t aimID,
                    bool showLevelReachIcon);
    // A negative need reply: 1 cannot be composed, other values: end of chain.
    void composeDisEnabled(int32_t composeNotType);
    void reset();
    // The compose reply confirmed: the success effect plays from "start".
    void success();
    // Places and gates the gold button: GOLD_HIDDEN, GOLD_LOCKED or GOLD_USABLE.
    int32_t checkOpenVipPrivilege();
    // Whether the player's gold covers the missing material at its mall price.
    bool checkMoney() const;

    // The taps (public for the tutorial and tests).
    void composeTap();
    void goldTap();

    int32_t needMaterialCountYet = 0;
    std::shared_ptr<EquipView> needMaterial;  // the material view
    std::shared_ptr<EquipView> aimView, needView;
    std::shared_ptr<rt::DisplayObject> viewComp;  // the page

    std::shared_ptr<rt::DisplayObject> ok_btn, ok2_btn, levelNotReach, max_mc;
    std::shared_ptr<rt::TextField> aimEquipName_txt, needNumText, materialNumText, currentItemLabel,
        currentMaterialLabel;
    std::shared_ptr<rt::ClipPlayer> effectPlayer, successPlayer;

    ButtonState okState() const { return okState_; }
    ButtonState ok2State() const { return ok2State_; }
    // The tooltip the button carries ("" for none).
    const std::string& okTip() const { return okTip_; }
    const std::string& ok2Tip() const { return ok2Tip_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(rt::DisplayObjectContainer& page);
    void setButton(const std::shared_ptr<rt::DisplayObject>& button, ButtonState state, const std::string& tip);
    void sendCompose(bool gold);
    void playCompose();
    bool pieceMissing() const;
    void pieceMissingAlert();
    void pieceLink();
    void materialLink(const std::string& text);
    int32_t materialUnitPrice() const;

    ButtonState okState_ = ButtonState::Inert, ok2State_ = ButtonState::Inert;
    std::string okTip_, ok2Tip_;
    ItemVoPtr material_;
    double okHome_ = 0, ok2Home_ = 0;
    bool homesRead_ = false;
    rt::ListenerScope listeners_;
};
