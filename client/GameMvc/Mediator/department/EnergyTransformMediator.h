#pragma once
// The energy transform tab ("EnergyTransformMediator"), tab 0 of the
// technology board, which hands it the skin child "energyTransformSkin"
// once (setViewComponent) and calls update at each selection of the tab and
// dispose when the board leaves the stage. The technology replies call
// update, success and fail; a new army-vote balance redraws and a new VIP
// level runs checkVipOpen, both only once the tab is built.
//
// Six technologies (TechnologyItem) stand in a row; a tap on a studiable
// one studies it: with the entry's show (`isShow` 1) the scientist
// calculates and the energy bar charges, and the request (op 259, mode 3
// when the auto-study box is ticked when the calculation ends, else 1) goes
// when "calc" ends; without it the request goes at once. While a show runs
// (from the tap to the reply, without a time-out) taps on items are
// refused. A tap on an item short of army votes shows the notice 743 with
// red glows; a locked or full one does nothing. The final award replaces
// the items once claimable (enabled while its cost is below the votes) and
// greys once claimed.
//
// The three bubbles (help 730 in two alternating parts, the notice 743,
// the failure 747 over "tip2_mc") share the bubble key "EnergyTransformMediator":
// starting one cancels what that key had pending.
//
// Skin children: item1..item6, label1..label6, text1..text6,
// addText1..addText6, costText, costIcon, finalAwardBtn, tip_mc (label),
// tip2_mc (label), success_effect, fail_effect (frame label "start"),
// cbSkin (selected, unSelected, label), marketValueLogo.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/department/TransformTabKit.h"
#include "VO/TechnologyVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class ClipPlayer;
}  // namespace rt
class DravikRole;
class EnergyBar;
class ImageComponent;
class TechnologyItem;

class EnergyTransformMediator : public TransformTab {
public:
    static constexpr const char* NAME = "EnergyTransformMediator";
    static constexpr uint32_t TEXT_TIPS = 730, TEXT_AUTO = 739, TEXT_SHORT = 743, TEXT_AUTO_TIP = 746, TEXT_FAIL = 747,
                              TEXT_AUTO_VIP = 748;
    static constexpr Texts TEXTS{TEXT_TIPS,  TEXT_AUTO,       TEXT_AUTO_TIP, TEXT_AUTO_VIP,
                                 TEXT_SHORT, "energyVisible", "energyOpen"};
    static constexpr double MODEL_DELAY_MS = 300, FAIL_MS = 3000;

    explicit EnergyTransformMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Builds the tab over the view (once).
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    // Redraws everything from TechnologyProxy.
    virtual void update();
    void handleBattle();
    void success();
    void fail();
    virtual void dispose();
    // Sets the player's model picture again (the board at each showing).
    void showModel();

    bool isPlaying() const { return isPlaying_; }
    const std::array<std::shared_ptr<TechnologyItem>, ITEMS>& techItems() const { return techItems_; }
    const std::shared_ptr<TechnologyItem>& selectedItem() const { return selectedItem_; }
    std::shared_ptr<TechnologyItem> firstItem() const { return techItems_[0]; }

    std::shared_ptr<DravikRole> dravik;
    std::shared_ptr<EnergyBar> energyBar;
    std::shared_ptr<ImageComponent> model;
    std::shared_ptr<rt::ClipPlayer> successEffect, failEffect;
    std::shared_ptr<rt::TextField> tip2Label;
    std::shared_ptr<rt::DisplayObject> tip2;

private:
    void itemTap(TechnologyItem& item);
    void itemOver(TechnologyItem& item);
    void itemOut();
    void drawCost(const TechnologyVO& entry);
    void drawIncrease(const TechnologyItem& item);
    void calcDone();
    void drawProgress(size_t line, const TechnologyVO& entry);
    void drawFinalAward();
    void awardTap();
    void awardOver();
    void awardOut();
    void showFailBubble();
    void hideFailBubble();
    void playEffect(const std::shared_ptr<rt::ClipPlayer>& effect);
    std::string modelUrl() const;

    std::array<std::shared_ptr<TechnologyItem>, ITEMS> techItems_{};
    std::shared_ptr<TechnologyItem> selectedItem_;
    bool isPlaying_ = false;
    rt::TimerScope modelTimer_;
    rt::ListenerScope listeners_;
};
