#pragma once
// The gene transform tab ("GenTransformMediator"), tab 1 of the technology
// board, which hands it the skin child "genTransformSkin" the first time
// the tab is chosen (setViewComponent builds it; hasComponent tells), calls
// update at every choice, stopInjectionAnimation when tab 0 is chosen and
// dispose when the board leaves the stage (also on an unbuilt tab). The
// capacity replies call update and success through GeneTab; a new
// army-vote balance clears isStudying and redraws, a new VIP level runs
// checkVipOpen, both only once the tab is built.
//
// Six nodes (PotentialItem) show the potentials of PotentialProxy. A tap on
// a node opens it and starts the injection bar (InjectionBar); a tap on
// the opened node's launch button stops the bar and plays the assistant
// (frame 4 starts the inflation and the injection clip's "start"); when
// "start" ends the injection goes out for the node selected then: slot,
// the bar's value times the range plus its minimum (truncated) and the
// auto option ticked or not. The reply's success effect restarts the clip
// ("start1", 500 ms later) and, at state 0, the bar. Node taps and
// launches are refused while an injection is under way; a node short of
// army votes shows the notice 744 with red glows, opens all the same and
// closes at its launch without sending anything.
//
// The help bubble (731 in two alternating halves) and the notice share the
// bubble key "GenTransformMediator".
//
// Skin children: item1..item6 (item_mc, mask_mc, lunch_mc), injection_mc
// (mask_mc, light_mc), inject_mc ("start", "start1"), inflate_mc,
// success_effect ("start"), finalAwardBtn, tip_mc (label), cbSkin,
// costIcon, costText, descText, marketValueLogo, label1..6, text1..6,
// addText1..6.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/department/TransformTabKit.h"
#include "GameMvc/Proxy/potential/GeneTab.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class ClipPlayer;
}  // namespace rt
class BitmapAnimation;
class ImageComponent;
class InjectionBar;
class PotentialItem;

class GenTransformMediator : public TransformTab, public GeneTab {
public:
    static constexpr const char* NAME = "GenTransformMediator";
    static constexpr const char* NPC_CLASS = "Gen_Girl_Skin";
    static constexpr int NPC_FRAMES = 7, NPC_FPS = 4, NPC_INJECT_FRAME = 4, INFLATE_FPS = 8;
    static constexpr uint32_t TEXT_TIPS = 731, TEXT_AUTO = 740, TEXT_SHORT = 744, TEXT_AUTO_TIP = 745,
                              TEXT_AUTO_VIP = 749, TEXT_VOTES = 1001, TEXT_FULL = 737;
    static constexpr Texts TEXTS{TEXT_TIPS,  TEXT_AUTO,    TEXT_AUTO_TIP, TEXT_AUTO_VIP,
                                 TEXT_SHORT, "genVisible", "genOpen"};
    static constexpr double RESTART_MS = 500, INJECT_FPS = 5;

    explicit GenTransformMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Builds the tab over the view (once).
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    // Redraws everything from PotentialProxy.
    void update() override;
    // The success sequence of an injection reply.
    void success() override;
    bool hasView() const override { return hasComponent_; }
    virtual void stopInjectionAnimation();
    void handleBattle();
    virtual void dispose();
    // Sets the commander's figure again (the board at each showing: the
    // figure is freed when the board leaves the stage).
    void showRole();

    bool isStudying() const { return isStudying_; }
    void setStudying(bool on);
    std::shared_ptr<PotentialItem> firstCell() const { return items_[0]; }
    const std::array<std::shared_ptr<PotentialItem>, ITEMS>& items() const { return items_; }
    const std::shared_ptr<PotentialItem>& selectedItem() const { return selectedItem_; }
    bool restartPending() const { return injectionTime_.running(); }

    std::shared_ptr<InjectionBar> injectionBar;
    std::shared_ptr<rt::ClipPlayer> injectionMc, successEffect;
    std::shared_ptr<BitmapAnimation> inflateMc, npc;
    std::shared_ptr<ImageComponent> role;
    std::shared_ptr<rt::TextField> descText;

private:
    void buildAnimations(rt::DisplayObjectContainer& page);
    void itemClick(const std::shared_ptr<PotentialItem>& item);
    void itemDown(PotentialItem& item);
    void lunchClick(const std::shared_ptr<PotentialItem>& item);
    void itemOver(const PotentialItem& item);
    void itemOut();
    void injectionChange();
    void injectStarted();
    void injectEnded();
    void successEnded();
    void drawValue(size_t slot, int32_t value);
    void drawFinalAward();
    void setCostTip(int32_t cost);
    void awardTap();
    void awardOver();
    size_t slotOf(const PotentialItem& item) const;
    std::string roleUrl() const;

    std::array<std::shared_ptr<PotentialItem>, ITEMS> items_{};
    std::shared_ptr<PotentialItem> selectedItem_;
    bool isStudying_ = false;
    rt::TimerScope injectionTime_;
    rt::ListenerScope listeners_;
};
