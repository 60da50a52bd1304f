#pragma once
// The scene blood gauge ("SceneBloodMediator", no view of its own): a small
// vertical gauge of the player's blood pool at the bottom right of the HUD,
// shown while the rooms that heal from the pool ask for it
// ("SCENE_BLOOD_SHOW_STATE", honoured only while open index 34 is open).
// The skin "BloodContainerSkin" of "bloodSwf" is built the first time it
// is to show, as the HUD view's bottom child at (stage width - bloodBg
// width, stage height - bloodBg height - 66), and kept. A tap on the shown
// gauge asks the server to heal the fighting generals (op 1058, empty);
// the pool and the HP come back through the player-value update
// (changeBlood) and the general updates ("SCENE_BLOOD_GLOW_CHECK").
//
// The mask `bloodMask` is scaled vertically to the pool's share, clamped to
// 0..1; a maximum of 0 draws an empty gauge. A hold shows client text 9024
// with the pool and its maximum. While shown, the gauge glows red while
// the first fighting general below his maximum HP finds a pool above 0.
//
// Skin children: bloodBg, bloodMask, effectMc, bloodNumber (bit0, bit1 ...).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObjectContainer;
class ClipPlayer;
}  // namespace rt
class NumberComponent;

class SceneBloodMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "SceneBloodMediator";
    static constexpr const char* LIBRARY = "bloodSwf";
    static constexpr const char* SKIN = "BloodContainerSkin";
    static constexpr uint32_t TEXT_TIP = 9024;
    static constexpr double BOTTOM_GAP = 66;

    explicit SceneBloodMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SceneBloodMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void showState(bool wanted);
    void changeBlood(const PlayerVOPtr& player, int32_t change);
    void checkBlood();

    bool isShow = false;
    bool hasComponent() const { return gauge_ != nullptr; }
    bool glowing() const { return glowing_; }
    // The pool's share, clamped to 0..1 (0 for a maximum of 0).
    static double ratio(const PlayerVO& player);

    const std::shared_ptr<rt::DisplayObjectContainer>& gauge() const { return gauge_; }
    std::shared_ptr<rt::DisplayObject> bloodBg, bloodMask;
    std::shared_ptr<rt::DisplayObject> effectMc;
    std::unique_ptr<NumberComponent> number;

    // Builds the gauge from the loaded library (once).
    void make();

private:
    void build();
    void setAtOnce();
    void refreshTip();
    void setTapping(bool on);

    std::shared_ptr<rt::DisplayObjectContainer> gauge_;
    bool glowing_ = false;
    rt::ListenerId tap_ = 0;
};
