#pragma once
// The mount board's info tab ("MountInfoMediator", page "mountInfoSkin"):
// the current row's six stats plus the bonus stats, the coloured name, the
// model (30 px lower for models above 7), the power number and the ride
// button ("MOUNT_ON_OFF_S", client text 7304 to ride, 7318 to dismount).
// Before the first mount record it shows its labels only and the ride
// button does nothing.
//
// Page children: the six labels and value texts of MountupgradeMediator's
// current column, "descText", "nameView" with "label", "upBtn" with
// "label", "fightingView", "marketValueLogo".
#include <array>
#include <memory>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"

class ImageComponent;
class MountProxy;
class ScrollBitmapText;
namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class MountInfoMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "MountInfoMediator";
    static constexpr uint32_t TEXT_FIRST_STAT = 7305, TEXT_RIDE = 7304, TEXT_DISMOUNT = 7318, TEXT_DESC = 7328;
    static constexpr double MODEL_X = 200, MODEL_Y = 260, LOW_MODEL = 30;

    explicit MountInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MountInfoMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;
    // Moves the power number to the mount's power.
    void updateFightingValue();
    bool built() const { return built_; }

    std::array<std::shared_ptr<rt::TextField>, 6> labels{}, values{};
    std::shared_ptr<rt::TextField> descText, nameLabel, upLabel;
    std::shared_ptr<rt::DisplayObject> upBtn;
    std::shared_ptr<ImageComponent> model;
    std::shared_ptr<ScrollBitmapText> powerNumber;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(rt::DisplayObjectContainer& page);
    void relabel();

    std::shared_ptr<MountProxy> mp;
    bool built_ = false, wired_ = false;
    rt::ListenerScope listeners_;
};
