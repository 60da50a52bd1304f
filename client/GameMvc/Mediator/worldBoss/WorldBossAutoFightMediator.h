#pragma once
// The world boss HUD's auto-fight box, on the HUD skin's `autoFight_mc`:
// a check box on its `cbSkin` (label client text 898, the label touchable
// too). Ticking it sends "WORLD_BOSS_AUTO_FIGHT" true (the room's automatic
// walk into the boss), unticking false. close() unticks it.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
}
class CheckBox;

class WorldBossAutoFightMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "WorldBossAutoFightMediator";
    static constexpr uint32_t TEXT_LABEL = 898;

    explicit WorldBossAutoFightMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~WorldBossAutoFightMediator() override;

    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }
    const std::shared_ptr<rt::DisplayObject>& clip() const { return clip_; }
    void close();
    const std::shared_ptr<CheckBox>& checkBox() const { return box_; }

private:
    std::shared_ptr<rt::DisplayObject> clip_;
    std::shared_ptr<CheckBox> box_;
    rt::ListenerScope listeners_;
};
