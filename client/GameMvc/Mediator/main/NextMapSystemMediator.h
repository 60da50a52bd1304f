#pragma once
// The next-feature hint at the HUD's left edge ("NextMapSystemSkin" of
// "mainUISwf" at (10, 180)): the icon, the requirement ("needText") and a
// tooltip on "tipSp" of the feature that unlocks next
// (MapGateProxy::getNextSystemIcon). The entry is worked out at the first
// showing and again at "NEXT_MAP_SYSTEM_NEXT"; the panel shows only while
// there is one. "NEXT_MAP_SYSTEM_STATE" true shows it, false hides it.
#include <memory>
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

namespace rt {
class PictureLoader;
class TextField;
}  // namespace rt

class NextMapSystemMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "NextMapSystemMediator";
    static constexpr const char* SKIN = "NextMapSystemSkin";
    static constexpr double X = 10, Y = 180, ICON_X = -7, ICON_Y = 6;

    explicit NextMapSystemMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~NextMapSystemMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Builds the hint, hidden, on the HUD view (the HUD build calls it once).
    virtual void init(const std::shared_ptr<rt::DisplayObjectContainer>& hud);
    // The first call works the entry out; then the panel shows while there is one.
    void show();
    void setVisible(bool on);
    void hide();

    bool hasComponent = false;
    bool hasEntry() const { return hasEntry_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& panel() const { return view_; }
    const std::shared_ptr<rt::TextField>& needText() const { return needText_; }
    const std::shared_ptr<rt::DisplayObject>& tipSp() const { return tipSp_; }
    const std::shared_ptr<rt::PictureLoader>& icon() const { return icon_; }
    // The tooltip text on tipSp ("" for none).
    const std::string& tipText() const { return tip_; }

private:
    void compute();

    std::shared_ptr<rt::DisplayObjectContainer> view_;
    std::shared_ptr<rt::TextField> needText_;
    std::shared_ptr<rt::DisplayObject> tipSp_;
    std::shared_ptr<rt::PictureLoader> icon_;
    std::string tip_;
    bool hasData_ = false;
    bool hasEntry_ = false;
};
