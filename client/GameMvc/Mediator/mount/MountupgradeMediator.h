#pragma once
// The mount board's upgrade tab ("MountupgradeMediator", page
// "mountupgradeSkin"): the current mount row beside the next one, the mount
// luck, the upgrade item with its count, the power now and at the next row,
// and one attempt or the automatic series ("MOUNT_UPGRADE_S" with the check
// box state). At the end of the chain both buttons stay disabled with
// client text 7329 and the check box locked without its tick.
//
// Page children, beyond those of MountChainPage: for the current row the
// labels "attackLabel", "defenseLabel", "attack1Label", "defense1Label",
// "sattackLabel", "hpLabel" and the values "attackText", "defenseText",
// "attack1Text", "defense1Text", "sattackText", "hpText"; for the next row
// the same names ending in "1" ("attackLabel1", "attackText1", ...);
// "luckLabel", "fightingView", "currentFightingValueText",
// "currentMountNameText", "nextMountNameText", "newviewBg", "upgradeBg",
// "upgradeMaxBg".
#include <array>

#include "GameMvc/Mediator/mount/MountChainPage.h"

class MountupgradeMediator : public MountChainPage {
public:
    static constexpr const char* NAME = "MountupgradeMediator";
    static constexpr uint32_t TEXT_FIRST_STAT = 7305;  // 7305 to 7310, in stat order
    static constexpr uint32_t TEXT_AUTO_BUY = 7314, TEXT_LUCK = 7315, TEXT_POWER = 7325, TIP_END = 7329,
                              TIP_GOLD = 7337, TIP_ITEMS = 7338, TEXT_HINT = 7349, TIP_HINT = 7352;
    static constexpr int32_t HINT_SITE = 1101;
    static constexpr uint32_t LABEL_REACHED = 0xFFF699, VALUE_REACHED = 0xC7A017, LABEL_PLAIN = 0xADD0E6,
                              VALUE_PLAIN = 0x55AAD6;
    // Model pictures (bottom centre); models above 7 are drawn 30 px lower.
    static constexpr double CURRENT_X = 110, NEXT_X = 350, MODEL_Y = 200, END_X = 230, LOW_MODEL = 30;
    static constexpr std::array<const char*, 6> LABELS{"attackLabel",   "defenseLabel", "attack1Label",
                                                       "defense1Label", "sattackLabel", "hpLabel"};
    static constexpr std::array<const char*, 6> VALUES{"attackText",   "defenseText", "attack1Text",
                                                       "defense1Text", "sattackText", "hpText"};

    explicit MountupgradeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MountupgradeMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;
    void hide() override;

    // The power number and text after op 21011 (once built).
    void updateFightingValue();
    void levelUpEffect();
    void upPropertyEffect(const std::vector<int32_t>& gains);
    void textColorcheck();

    std::array<std::shared_ptr<rt::TextField>, 6> labels{}, values{}, nextLabels{}, nextValues{};
    std::shared_ptr<rt::TextField> currentFightingValueText, currentMountNameText, nextMountNameText;
    std::shared_ptr<ImageComponent> currentModel, nextModel;
    std::shared_ptr<ScrollBitmapText> powerNumber;

protected:
    ChainRow chainRow() const override;
    void sendAttempt(bool autoBuy) override;
    uint32_t itemsTipText() const override { return TIP_ITEMS; }
    uint32_t goldTipText() const override { return TIP_GOLD; }
    void costAtChainEnd() override {}
    int32_t hintSite() const override { return HINT_SITE; }
    uint32_t hintText() const override { return TEXT_HINT; }
    uint32_t hintTip() const override { return TIP_HINT; }
    std::vector<std::string> ownInterests() const override;
    void handleOwn(const rt::Notification& note) override;

    void build(rt::DisplayObjectContainer& page) override;

private:
    void showRows();
    void showEnd();
    void takePrice();
    void setPowerText(int32_t power);
    void upgradeChanged(bool levelled, const std::vector<int32_t>& gains);
    void forceChanged();

    std::shared_ptr<rt::DisplayObject> newviewBg, upgradeBg, upgradeMaxBg;
    std::shared_ptr<rt::TextField> luckLabel;
    rt::TweenHandle powerTextRoll_;
    int32_t powerShown_ = 0;
};
