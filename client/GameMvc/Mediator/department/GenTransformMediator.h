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
#include "rt/mvc/Facade.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class TextField;
}  // namespace rt
class BitmapAnimation;
class CheckBox;
class ImageComponent;
class InjectionBar;
class PotentialItem;
class ScrollBitmapText;

class GenTransformMediator : public rt::Mediator, public GeneTab {
public:
    static constexpr const char* NAME = "GenTransformMediator";
    static constexpr const char* LIBRARY = "technologySwf";
    static constexpr const char* DIGITS_CLASS = "TechnologyArtText";
    static constexpr const char* NPC_CLASS = "Gen_Girl_Skin";
    static constexpr size_t ITEMS = 6;
    static constexpr int NPC_FRAMES = 7, NPC_FPS = 4, NPC_INJECT_FRAME = 4, INFLATE_FPS = 8;
    static constexpr uint32_t TEXT_TIPS = 731, TEXT_AUTO = 740, TEXT_SHORT = 744, TEXT_AUTO_TIP = 745,
                              TEXT_AUTO_VIP = 749, TEXT_VOTES = 1001, TEXT_FULL = 737;
    static constexpr uint32_t GREEN = 0x00ff00, RED = 0xff0000, ORANGE = 0xff6600;
    static constexpr double TIP_MIN_MS = 5000, TIP_MAX_MS = 10000, TIP_SHOWN_MS = 4000, SHORT_MS = 5000,
                            RESTART_MS = 500, ROLL_S = 1, BATTLE_ROLL_S = 0.5, INJECT_FPS = 5, EFFECT_FPS = 9;

    explicit GenTransformMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GenTransformMediator() override;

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
    virtual void checkVipOpen();
    void handleBattle();
    virtual void dispose();
    // Sets the commander's figure again (the board at each showing: the
    // figure is freed when the board leaves the stage).
    void showRole();

    bool hasComponent() const { return hasComponent_; }
    bool isStudying() const { return isStudying_; }
    void setStudying(bool on);
    std::shared_ptr<PotentialItem> firstCell() const { return items_[0]; }
    const std::array<std::shared_ptr<PotentialItem>, ITEMS>& items() const { return items_; }
    const std::shared_ptr<PotentialItem>& selectedItem() const { return selectedItem_; }
    int tipIndex() const { return tipIndex_; }
    int32_t battleShown() const { return battleShown_; }
    bool restartPending() const { return injectionTime_.running(); }

    std::shared_ptr<InjectionBar> injectionBar;
    std::shared_ptr<rt::ClipPlayer> injectionMc, successEffect;
    std::shared_ptr<BitmapAnimation> inflateMc, npc;
    std::shared_ptr<ScrollBitmapText> battleDigits;
    std::shared_ptr<CheckBox> autoBox;
    std::shared_ptr<ImageComponent> role;
    std::array<std::shared_ptr<rt::TextField>, ITEMS> labels{}, texts{}, addTexts{};
    std::shared_ptr<rt::TextField> costText, descText, tipLabel;
    std::shared_ptr<rt::DisplayObject> costIcon, finalAwardBtn, tip, cbSkin, marketLogo;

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
    transformtab::Bubble bubble() const;
    void startHelpBubble();
    void shortOfVotes();
    size_t slotOf(const PotentialItem& item) const;
    std::string roleUrl() const;

    std::array<std::shared_ptr<PotentialItem>, ITEMS> items_{};
    std::shared_ptr<PotentialItem> selectedItem_;
    bool isStudying_ = false;
    bool hasComponent_ = false;
    int tipIndex_ = 0;
    int32_t battleShown_ = 0;
    rt::TimerScope injectionTime_;
    rt::ListenerScope listeners_;
};
