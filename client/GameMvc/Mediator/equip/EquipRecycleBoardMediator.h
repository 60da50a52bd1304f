#pragma once
// The equipment recycle board ("EquipRecycleBoardMediator"): registered at
// start and named by no board descriptor, so it is never bound nor shown.
// It hears bag and currency changes and ignores them while off the stage.
#include "GameMvc/Mediator/BaseBoardMediator.h"

class EquipRecycleBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "EquipRecycleBoardMediator";
    explicit EquipRecycleBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    // The notifications handled while on the stage.
    int handled() const { return handled_; }

private:
    int handled_ = 0;
};
