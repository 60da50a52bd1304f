#pragma once
// The mount board's weapon and shield tab ("MountTransfromMediator", page
// "transfromSkin"): one of the two chains at a time, chosen by the touch
// areas at its left (the weapon) and right (the shield); the visible clip of
// "weaponTab" and "shieldsTab" tells which. The current row (level,
// picture, bold name, three stats) beside the next one, the chain's luck,
// the upgrade item and its count, the auto-buy gold, one attempt or the
// automatic series ("MOUNT_WEAPON_UPGRADE_S" or "MOUNT_SHIELD_UPGRADE_S").
// A reply is drawn only while its chain shows; the other chain's reply
// changes the proxy alone. The chain shown last stays shown.
//
// Page children, beyond those of MountChainPage: "cvalueText0".."2",
// "nvalueText0".."2", "plabel0".."2", "nameText1", "nameText2",
// "weaponLvLabel", "shieldsLvLabel", "weaponLvText", "shieldsLvText",
// "luckLabel", "luckLabel1", "leftClickAreaView", "rightClickAreaView",
// "weaponTab", "shieldsTab", "arrowView", "maxBgView", "marketValueLogo".
#include <array>

#include "GameMvc/Mediator/mount/MountChainPage.h"
#include "VO/mount/MountVo.h"

class MountTransfromMediator : public MountChainPage {
public:
    static constexpr const char* NAME = "MountTransfromMediator";
    static constexpr uint32_t TEXT_AUTO_BUY = 7314, TEXT_LUCK = 7315, TEXT_LUCK1 = 7316, TIP_LUCK1 = 7319,
                              TEXT_LEVEL = 7320, TIP_GOLD = 7339, TIP_ITEMS = 7340, TEXT_HINT = 7351, TIP_HINT = 7353;
    static constexpr int32_t HINT_SITE = 1103;
    static constexpr uint32_t REACHED = 0xF97C01, PLAIN = 0xDCDCDC;
    static constexpr double PICTURE_X = 230, PICTURE_Y = 200;

    // What differs between the two chains.
    struct Chain {
        std::array<uint32_t, 3> labels;
        const char* levelText;
        uint32_t endTip;
    };
    static constexpr Chain WEAPON{{7305, 7307, 7309}, "weaponLvText", 7331};
    static constexpr Chain SHIELD{{7306, 7308, 7310}, "shieldsLvText", 7330};

    explicit MountTransfromMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MountTransfromMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;
    void hide() override;

    // True while the shield chain shows.
    bool shieldShown() const;
    // Shows the weapon (false) or the shield (true) chain: the touch areas.
    void switchChain(bool shield);
    void upPropertyEffect(const std::vector<int32_t>& gains, const MountWaponupGradeVo& row);
    void textColorcheck(const MountWaponupGradeVoPtr& current, const MountWaponupGradeVoPtr& next);

    std::shared_ptr<rt::DisplayObject> weaponTab, shieldsTab;
    std::array<std::shared_ptr<rt::TextField>, 3> properText{}, nextText{}, plabels{};
    std::shared_ptr<rt::TextField> nameText1, nameText2, weaponLvText, shieldsLvText, luckLabel, luckLabel1;
    std::shared_ptr<rt::DisplayObject> arrowView, maxBgView;
    std::shared_ptr<ImageComponent> picture;
    std::vector<std::shared_ptr<rt::BitmapFilter>> rFilter;

protected:
    ChainRow chainRow() const override;
    void sendAttempt(bool autoBuy) override;
    uint32_t itemsTipText() const override { return TIP_ITEMS; }
    uint32_t goldTipText() const override { return TIP_GOLD; }
    void costAtChainEnd() override;
    bool watchesItem(int32_t itemId) const override;
    bool itemRefreshWhileHidden() const override { return true; }
    int32_t hintSite() const override { return HINT_SITE; }
    uint32_t hintText() const override { return TEXT_HINT; }
    uint32_t hintTip() const override { return TIP_HINT; }
    std::vector<std::string> ownInterests() const override;
    void handleOwn(const rt::Notification& note) override;

    void build(rt::DisplayObjectContainer& page) override;

private:
    void showChain();
    void writeLevels();
    void chainChanged(bool shield, bool levelled, const std::vector<int32_t>& gains);
    MountWaponupGradeVoPtr current() const;
    MountWaponupGradeVoPtr next() const;
    double luck() const;
    const Chain& chain() const { return shieldShown() ? SHIELD : WEAPON; }
};
