#pragma once
// The general rename board ("HeroRenameBoardMediator", GameConst::
// HERO_RENAME_BOARD_CONST: skin "HeroRenameBoardSkin" of "heroRenameSwf",
// frameless, over the dim mask). Opened from the own general board's rename
// button with the general as the follow-up "HERO_RENAME_SET_GENERAL_DATA":
// it asks the price (op 364), shows it, checks the typed name and sends the
// rename (op 486). The new name comes back with the general update packets.
//
// Skin children: curNameText, newName (an input field of at most 5
// characters), costText, cost (a reward view skin: icon, numText,
// labelText), yesBtn, noBtn.
//
// Every showing puts the grey placeholder (client text 4371) into the
// input, emptied when the field takes the focus, and empties the price.
// With a gold price (kind 2) above the player's gold the amount is red and
// the confirm button reads 2703; otherwise white and 4372; set again on
// every money change while the board is on the stage.
//
// Confirm, in this order: no general, nothing; gold short, the recharge
// board (the board stays); in a dungeon room of type 1, 2 or 9 the message
// 4375, 4376 or 4377 and the board closes; no name (or the placeholder)
// 4374; the current name 4382; otherwise the rename is sent and the board
// closes. The server decides everything else.
#include <cstdint>
#include <memory>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/newSence/RoomVO.h"

class RewardView;
namespace rt {
class TextField;
}

class HeroRenameBoardMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "HeroRenameBoardMediator";
    static constexpr int MAX_CHARS = 5;
    static constexpr int32_t GOLD_KIND = 2;
    static constexpr uint32_t TEXT_CURRENT = 4370, TEXT_PLACEHOLDER = 4371, TEXT_YES = 4372, TEXT_NO = 4373;
    static constexpr uint32_t TEXT_EMPTY = 4374, TEXT_PRICE = 4378, TEXT_FREE = 4380, TEXT_SAME = 4382;
    static constexpr uint32_t TEXT_RECHARGE = 2703;
    static constexpr uint32_t GREY = 0x999999, SHORT = 0xFF0000, ENOUGH = 0xFFFFFF;
    // Room types where renaming is refused, with their messages.
    static constexpr std::pair<int32_t, uint32_t> REFUSED_ROOMS[] = {
        {RoomVO::PVE_CROSS, 4375}, {RoomVO::PVP_RESOURCE_FIGHT, 4376}, {RoomVO::MESS_FIGHT, 4377}};

    explicit HeroRenameBoardMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~HeroRenameBoardMediator() override;

    // The price reply: kind 1 or 2 (gold) and the amount; the second pair
    // is not used.
    void setNeed(int32_t kind, int32_t price, int32_t kind2 = 0, int32_t price2 = 0);
    void setGeneral(const GeneralVOPtr& general);
    void setGoldState();
    void yesHandle();
    void noHandle();
    // Every showing: the placeholder and an empty price.
    void initAfterShow() override;

    const GeneralVOPtr& generalVo() const { return _generalVo; }
    int32_t cType() const { return _cType; }
    int32_t cCost() const { return _cCost; }
    std::string placeholder() const;

    std::shared_ptr<rt::TextField> curNameText, newName, costText;
    std::shared_ptr<rt::DisplayObject> yesBtn, noBtn;
    const std::shared_ptr<RewardView>& cost() const { return cost_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;

private:
    bool goldShort() const;

    GeneralVOPtr _generalVo;
    int32_t _cType = 0;
    int32_t _cCost = 0;
    std::shared_ptr<RewardView> cost_;
    rt::ListenerScope listeners_;
};
