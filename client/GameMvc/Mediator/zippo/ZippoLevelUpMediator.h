#pragma once
// The zippo board's level-up page ("ZippoLevelUpMediator", the skin child
// "tab2board"): the current and the next level side by side (names, six
// stats, model pictures at (122, 10) scale 0.6 and (528, -13) scale 0.7),
// the upgrade item's cell at (35, 300) with the count owned/needed, the
// gold the server would take for the missing items, the luck bar, the
// power values, and the buttons: one attempt (`upgradeBtn`), the automatic
// mode (`autoBtn`, one attempt every 1000 ms until `stopBtn`) and the
// auto-buy box `cb`.
//
// An attempt is sent only when the player's gold is at least `totalMoney`;
// otherwise the floating message of server text 3 shows and the automatic
// mode stops. The automatic mode also stops on a level-up reply, when the
// box or the money changes while the box is off and items are missing,
// and in the board's clean-up. The mall price of the upgrade item (its
// gold row) prices the missing items; an item without a gold row prices
// them at 0 (the server refuses what it cannot buy). The resource-battle
// link is live while site 1102 holds an unclaimed reward for the player's
// corps; its tap opens the resource battle from the activity hall.
//
// Skin children: the stat captions attackLabel, defenseLabel, attack1Label,
// defense1Label, sattackLabel, hpLabel and the same with "1" appended, the
// values attackText ... hpText and the same with "1" appended,
// currentMountNameText, nextMountNameText, currentFightingValueText,
// itemNumText, moneyText, icon, cb, luckView (img, label), luckLabel,
// upgradeBtn, autoBtn, stopBtn, getText2, luckEffect, tipView, bg, newLogo,
// maxBg, maxLogo, fightingView.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/zippo/ZippoVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class TextField;
class DisplayObjectContainer;
class ClipPlayer;
}  // namespace rt
class CheckBox;
class ImageComponent;
class ItemView;
class ScrollBitmapText;

class ZippoLevelUpMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ZippoLevelUpMediator";
    static constexpr uint32_t TEXT_POWER = 729, TEXT_GOLD = 1003, TEXT_NEED_GOLD = 9025, TEXT_NEED_ITEMS = 9004,
                              TEXT_AUTO_BUY = 7314, TEXT_LUCK = 7315, TEXT_RES_LINK = 9036, TEXT_RES_TIP = 9037,
                              SERVER_NO_GOLD = 3;
    static constexpr int32_t RES_SITE = 1102, GOLD = 3;
    static constexpr double AUTO_MS = 1000;
    static constexpr uint32_t CAPTION_SAME = 0xfff699, VALUE_SAME = 0xc7a017, CAPTION_UP = 0xadd0e6,
                              VALUE_UP = 0x55aad6, GREEN = 0x00ff00;

    explicit ZippoLevelUpMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ZippoLevelUpMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void setData(const ZippoVOPtr& current, const ZippoVOPtr& next);
    void setLuckValue();
    void textColorcheck();
    void playEffect();
    void levelUpEffect();
    // The success tip, then setData with the new levels.
    void upGrade(const ZippoVOPtr& current, const ZippoVOPtr& next);
    // The gains of the six stats, in stat order.
    void upPropertyEffect(const std::vector<int32_t>& gains);
    void updateForceValue();
    // The first selection of the tab: the big number rolls from 0.
    void scrollNum();
    // Stops the automatic mode.
    void clear();

    // One attempt (the upgrade button and each tick of the automatic mode).
    void attempt();
    void startAuto();
    bool autoRunning() const { return autoTimer.running(); }

    int32_t totalMoney = 0;
    rt::TimerScope autoTimer;  // the automatic mode's interval
    bool isFirst = true;

    std::shared_ptr<rt::DisplayObject> upgradeBtn, autoBtn, stopBtn;
    std::shared_ptr<CheckBox> cb;
    std::shared_ptr<rt::TextField> itemNumText, moneyText, currentMountNameText, nextMountNameText,
        currentFightingValueText, getText2, luckText;
    std::shared_ptr<rt::DisplayObject> luckImg, icon, tipView, bg, newLogo, maxBg, maxLogo;
    std::array<std::shared_ptr<rt::TextField>, 6> currentValues{}, nextValues{}, currentCaptions{}, nextCaptions{};
    std::shared_ptr<rt::ClipPlayer> luckEffect;
    std::shared_ptr<ImageComponent> currentModel, nextModel;
    std::shared_ptr<ItemView> itemCell;
    std::shared_ptr<ScrollBitmapText> bigNumber;
    const ZippoVOPtr& currentVO() const { return _currentVO; }
    const ZippoVOPtr& nextVO() const { return _nextVO; }
    int32_t bigNumberValue() const { return bigShown_; }
    int32_t owned() const;
    int32_t needed() const;
    // The gold price of one upgrade item: the mall's gold row of it, 0 when
    // the mall sells it for no gold.
    static int32_t unitPrice(const ItemVoPtr& item);

private:
    // Enables both buttons (the upgrade button only while the automatic
    // mode is off) or greys them with the tooltip.
    void buttonRule(int32_t owned);
    void setButtons(bool enabled, uint32_t tip);
    void moneyLine();
    void boxRule();
    void resourceLink();
    int32_t fighters() const;
    void rollBig(int32_t to, double seconds);
    void rollPowerText(int32_t to);

    ZippoVOPtr _currentVO, _nextVO;
    int32_t bigShown_ = 0, powerShown_ = 0;
    int32_t unitPrice_ = 0;
    rt::ListenerScope listeners_;
};
