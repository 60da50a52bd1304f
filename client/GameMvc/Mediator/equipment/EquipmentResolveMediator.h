#pragma once
// The resolve page of the equipment workshop ("EquipmentResolveMediator",
// page view3 of "EquipmentSkin"): a chosen piece is asked about (op 329,
// action 2, by config id) and the resolve button is enabled at once; the
// answer shows the piece (allowed) or client text 3026 (refused). A tap
// plays effect_mc from "start" at 8 fps (pieces of quality 4 and above ask
// first, client text 3047) and the end of its timeline sends the resolve
// (op 331). The piece resolved is the one tapped (and confirmed): the tap
// keeps it, so a choice made while the animation plays does not change
// what is resolved. Tapping the piece view empties the page.
// Page children: ok_btn, aimEquipName_txt, effect_mc, effect (kept hidden).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/equipment/EquipmentTabHooks.h"
#include "GameMvc/Proxy/equipment/IEquipment.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class EquipView;

class EquipmentResolveMediator : public ComponentBaseMediator, public IEquipment, public EquipmentTabHooks {
public:
    static constexpr const char* NAME = "EquipmentResolveMediator";
    static constexpr uint32_t IDLE_NAME = 3021, REFUSED = 3026, CONFIRM = 3047;
    static constexpr int32_t CONFIRM_QUALITY = 4;
    static constexpr double CLIP_FPS = 8;

    // The piece a resolve names: kind 1 a bag piece, kind 2 a general's.
    struct Target {
        int32_t kind = 0, generalId = -1, number = 0;
        bool operator==(const Target&) const = default;
    };

    explicit EquipmentResolveMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~EquipmentResolveMediator() override;

    void setViewComponent(std::shared_ptr<rt::DisplayObject> page) override;
    void handleSelected() override;
    void updateView() override { reset(); }
    void reset() override;
    void resolveDisabled();
    void updateInfo();

    void resolveTap();
    // The end of the animation: the resolve request for the kept piece.
    void animationEnd();

    bool okEnabled() const { return okEnabled_; }
    const std::optional<Target>& target() const { return target_; }

    std::shared_ptr<EquipView> aimEquip;
    std::shared_ptr<rt::DisplayObject> ok_btn;
    std::shared_ptr<rt::TextField> aimEquipName_txt;
    std::shared_ptr<rt::ClipPlayer> effectPlayer, successPlayer;

private:
    void build(rt::DisplayObjectContainer& page);
    void setOk(bool enabled);
    void play(Target target);
    std::optional<Target> chosen() const;

    std::shared_ptr<rt::DisplayObject> page_;
    std::optional<Target> target_;
    bool okEnabled_ = false;
    rt::ListenerScope listeners_;
};
