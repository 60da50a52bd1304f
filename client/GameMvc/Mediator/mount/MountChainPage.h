#pragma once
// What the mount board's upgrade tab and its weapon and shield tab share:
// one attempt or an automatic series of attempts to raise a chain (the
// mount, the weapon, the shield) by a row, paid with upgrade items, with
// gold for the missing items when auto-buy is ticked, and with army votes.
//
// Cost refresh: the bag count of the current row's item against itemNum
// ("itemNumText", green when enough, red when not), the gold auto-buy would
// spend ("moneyText" gold/player's gold, red when short), and the state of
// the two buttons: enabled without tooltip when the attempt is possible,
// else locked (grey, a tap only shows the tooltip) with the items-missing or
// the gold-short tooltip. Army votes are not tested before a request by
// hand.
//
// Auto mode: a tap on the enabled auto button makes the upgrade button inert,
// swaps the auto button for the stop button, locks the check box and sends
// one request every 500 ms, without waiting for replies; after each request
// the stop rule is tested with the values of that moment. Stopping unlocks
// the check box, swaps the buttons back and refreshes the cost.
//
// Skin children both tabs use: "cb" (check box with "label"), "luckView"
// with "img", "imgMask" and "label", "itemNumText", "moneyText",
// "upgradeBtn", "autoBtn", "stopBtn", "luckEffect", "tipView", "getText2".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/ItemVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/tween/Tween.h"

class CheckBox;
class ImageComponent;
class ItemView;
class ScrollBitmapText;
class MountProxy;
namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

// The cost of one attempt.
struct MountCost {
    int32_t have = 0;     // the bag's count of the item
    int32_t missing = 0;  // mallitemcount: items to buy
    int32_t gold = 0;     // what auto-buy spends (0 without auto-buy)
    bool possible = false;
    bool goldShort = false;  // auto-buy's gold exceeds the player's gold
};
MountCost mountCost(int32_t have, int32_t itemNum, bool autoBuy, int32_t itemPrice, int32_t playerGold);

// The auto mode's stop rule after a request: with auto-buy, army votes
// below the attempt's price or gold below the auto-buy cost; without,
// missing items or army votes below the price.
bool mountAutoStops(bool autoBuy, int32_t armyVotes, int32_t moeny, int32_t playerGold, int32_t gold, int32_t missing);

// The mount boards' power number: digits of "mountFightingNumBitmapData"
// ("mountsSwf", cells of 20 x 24 overlapping by 5) inside "fightingView";
// null without the glyphs (one line).
std::shared_ptr<ScrollBitmapText> mountPowerNumber(rt::DisplayObjectContainer* fightingView, const char* who);
// The number shown, 0 for none.
int32_t shownPower(const ScrollBitmapText& number);
// Rolls the number to `to` in 0.5 s when it shows another value.
void rollPower(ScrollBitmapText& number, int32_t to);
// The picture of a mount model or a weapon or shield row:
// IMAGE_URL + "mount/" + number + ".p".
std::string mountImageUrl(int32_t picture);
// A picture anchored at its bottom centre at (x, y) of the parent.
std::shared_ptr<ImageComponent> mountPicture(rt::DisplayObjectContainer& parent, double x, double y);

class MountChainPage : public ComponentBaseMediator {
public:
    static constexpr double AUTO_MS = 500;
    static constexpr uint32_t ENOUGH = 0x00FF00, SHORT = 0xFF0000;
    static constexpr uint32_t GLOW = 0xFF6600;

    explicit MountChainPage(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MountChainPage() override;

    // ---- state the tabs, the tutorial and tests read
    std::shared_ptr<CheckBox> autoBuyCb;
    int32_t itemPrice = 0;
    int32_t mallitemcount = 0;
    int32_t gold() const { return gold_; }
    void setGold(int32_t v);
    std::shared_ptr<rt::DisplayObject> upgradeBtn, autoBtn, stopBtn;
    std::shared_ptr<rt::TextField> itemNumText, moneyText;
    std::shared_ptr<ItemView> itemview;
    bool built() const { return built_; }
    std::shared_ptr<rt::DisplayObject> luckView, luckImg, luckMask;
    std::shared_ptr<rt::TextField> luckText, getText2;
    std::shared_ptr<rt::ClipPlayer> luckEffect;
    std::shared_ptr<rt::DisplayObject> tipView;
    // The number rolls of the last stat effect that may still run.
    struct Roll {
        std::weak_ptr<rt::TextField> field;
        int32_t to = 0;
        rt::TweenHandle tween;
    };
    std::vector<Roll> tweenList;

    enum class ButtonState { Enabled, Locked, Inert };
    ButtonState upgradeState() const { return upgradeState_; }
    ButtonState autoState() const { return autoState_; }
    const std::string& upgradeTip() const { return upgradeTip_; }
    const std::string& autoTip() const { return autoTip_; }
    bool checkBoxLocked() const { return cbLocked_; }
    bool autoRunning() const { return autoTimer_.running(); }

    // The taps (public for the tutorial and tests).
    void upgradeTap();
    void autoTap();
    void stopTap();
    // Runs the cost refresh.
    void costRefresh();
    // Stops the auto mode (when it runs) and refreshes the cost.
    void stopAuto();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    // The shown chain's current row as the cost needs it.
    struct ChainRow {
        bool exists = false;
        bool atEnd = true;
        int32_t itemId = 0, itemNum = 0, moeny = 0;
        ItemVoPtr itemVo;
    };
    virtual ChainRow chainRow() const = 0;
    virtual void sendAttempt(bool autoBuy) = 0;
    // Tooltips: items missing, auto-buy gold short.
    virtual uint32_t itemsTipText() const = 0;
    virtual uint32_t goldTipText() const = 0;
    // What the cost refresh does at the end of the chain.
    virtual void costAtChainEnd() = 0;
    // Whether an item count change concerns this tab.
    virtual bool watchesItem(int32_t itemId) const { return itemId == chainRow().itemId; }
    // Whether a bag change of the item refreshes the cost also while the tab
    // is hidden (once built).
    virtual bool itemRefreshWhileHidden() const { return false; }
    // The resource-battle hint: site and texts.
    virtual int32_t hintSite() const = 0;
    virtual uint32_t hintText() const = 0;
    virtual uint32_t hintTip() const = 0;
    // A notification the tab handles beyond the shared ones.
    virtual void handleOwn(const rt::Notification& note) { (void)note; }
    virtual std::vector<std::string> ownInterests() const { return {}; }

    // The tab's children, bound once, at its first showing.
    virtual void build(rt::DisplayObjectContainer& page) = 0;
    // A showing: the view bound, built the first time, on stage and shown,
    // the success tip hidden; the page, or null for a view that is not one.
    std::shared_ptr<rt::DisplayObjectContainer> openPage(const std::shared_ptr<rt::DisplayObject>& view);
    // Binds the shared children once (the tab's own build calls it first).
    void bindShared(rt::DisplayObjectContainer& page, const char* who);
    void setButton(const std::shared_ptr<rt::DisplayObject>& button, ButtonState state, const std::string& tip);
    void setBothButtons(ButtonState state, const std::string& tip);
    void lockCheckBox(bool locked);
    // The luck bar: "imgMask" as wide as luck % of "img" (full from 100 on),
    // the label the luck and "%"; an empty bar and label for none.
    void setLuck(double percent);
    void clearLuck();
    // The luck clip plays "play" once, shown.
    void playLuckEffect();
    // The success tip fades in while rising 10 px in 1 s, fades out in 1 s a
    // second later (back-in), then returns with alpha 0.
    void playSuccessTip();
    void hideSuccessTip();
    // The resource-battle hint in "getText2".
    void refreshHint();
    // Floating "+gain" from the right end of the value text, an orange glow
    // of five 0.2 s pulses (then `restore` filters), and the value rolling in
    // 1 s from its shown number to `to`; the roll joins tweenList.
    void statEffect(const std::shared_ptr<rt::TextField>& value, int32_t gain, int32_t to,
                    const std::vector<std::shared_ptr<rt::BitmapFilter>>& restore);
    // Every roll still running ends at its end value.
    void clearTweens();
    static int32_t playerGold();
    static int32_t playerArmyVotes();
    static int32_t bagCount(int32_t itemId);
    // The price of the mall's gold row of the item; 0 for none (the tab then
    // costs nothing in gold) or item 0.
    static int32_t goldPrice(int32_t itemId);
    static std::string text(uint32_t id);
    static std::string imageUrl(int32_t picture) { return mountImageUrl(picture); }

    std::shared_ptr<MountProxy> mp;
    std::shared_ptr<rt::DisplayObjectContainer> page_;
    double tipHomeY_ = 0;
    bool built_ = false;
    rt::ListenerScope listeners_;

private:
    void tick();

    int32_t gold_ = 0;
    rt::TimerScope autoTimer_;  // the automatic mode's interval
    ButtonState upgradeState_ = ButtonState::Locked, autoState_ = ButtonState::Locked;
    std::string upgradeTip_, autoTip_;
    bool cbLocked_ = false;
    std::vector<rt::TweenHandle> tipTweens_;
};
