#pragma once
// The rows of the welfare window's lists, each built from its skin of the
// library "loginGiftSwf". A tap that claims is the bubbling
// WelfareClaimEvent with the record's id, which the page turns into its
// request; the cells send nothing themselves.
//
//   ActivitieListCell ("activitieLeftCellSkin": nameLabel, tip, sleectedSkin,
//     disSkin): the activity's name; "tip" while it has a claimable tier;
//     "sleectedSkin" while the row is selected.
//   ActivitieGiftListCell ("activitieGiftCellSkin": label1, label2,
//     descLabel, stateMC (frame 2 the claimed mark), btn): six item cells 58
//     apart; the button (client text 396) shows for the button types only,
//     enabled and flickering while claimable, grey while not yet; label1
//     reads client text 784, label2 client text 791 while an entry shows.
//     States 0 and 1 of a button type leave the cell as it was.
//   LoginGiftListCell ("giftCellSkin": descLabel, stateMC (frame 1 out of
//     date, frame 2 claimed), giftCellBg): the gift's name in the digits of
//     "giftNumClassSkin" (20 x 20 cells, spacing -5, "1234567890"), four
//     item cells filled from the right, the background flickering while
//     claimable; a tap claims only a claimable gift.
//   RechargeGiftCell ("rechargeGiftsItemSkin": stateMC, vipIcon (frame n is
//     tier n's icon, its tooltip the tier's name), btn (client text 483)):
//     four item cells from the left 10 apart; the button grey below the
//     threshold, hidden once claimed (the mark shows); a tap claims only a
//     claimable tier, which glows while the pointer is over it.
#include <any>
#include <array>
#include <memory>

#include "VO/gift/ActivitieVO.h"
#include "VO/gift/GiftVO.h"
#include "VO/gift/RechargeGiftVo.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class BitmapText;
class ItemView;
namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

class WelfareClaimEvent : public rt::EventOf<WelfareClaimEvent> {
public:
    static constexpr const char* CLAIM = "welfareClaim";
    explicit WelfareClaimEvent(int32_t id) : EventOf(CLAIM, true), id(id) {}
    int32_t id;
};

class ActivitieListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "loginGiftSwf";
    static constexpr const char* SKIN_CLASS = "activitieLeftCellSkin";
    ActivitieListCell();
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return selected_; }
    void recycle() override { row_.reset(); }

    const ActivitieVOPtr& activitie() const { return activitie_; }
    bool isActivitie = true;
    std::shared_ptr<rt::TextField> nameLabel;
    std::shared_ptr<rt::DisplayObject> tip, sleectedSkin, disSkin;

private:
    std::any row_;
    ActivitieVOPtr activitie_;
    bool selected_ = false;
};

class ActivitieGiftListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "loginGiftSwf";
    static constexpr const char* SKIN_CLASS = "activitieGiftCellSkin";
    static constexpr uint32_t TEXT_BUTTON = 396, TEXT_TITLE = 784, TEXT_ITEMS = 791;
    static constexpr size_t ITEMS = 6;
    static constexpr double ITEM_X = 76, ITEM_Y = 64, ITEM_GAP = 58;

    ActivitieGiftListCell();
    ~ActivitieGiftListCell() override;
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    const GiftVOPtr& tier() const { return tier_; }
    const std::array<std::shared_ptr<ItemView>, ITEMS>& items() const { return items_; }
    std::shared_ptr<rt::TextField> label1, label2, descLabel;
    std::shared_ptr<rt::MovieClip> stateMC;
    std::shared_ptr<rt::DisplayObject> btn;

private:
    std::any row_;
    GiftVOPtr tier_;
    std::array<std::shared_ptr<ItemView>, ITEMS> items_;
    rt::ListenerScope listeners_;
};

class LoginGiftListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "loginGiftSwf";
    static constexpr const char* SKIN_CLASS = "giftCellSkin";
    static constexpr const char* DIGITS = "giftNumClassSkin";
    static constexpr const char* DIGIT_ORDER = "1234567890";
    static constexpr int DIGIT_SIZE = 20, DIGIT_SPACING = -5;
    static constexpr double DIGITS_X = 24, DIGITS_Y = 20;
    static constexpr size_t ITEMS = 4;
    static constexpr double ITEM_X = 200, ITEM_Y = 36, ITEM_GAP = 66;

    LoginGiftListCell();
    ~LoginGiftListCell() override;
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    const GiftVOPtr& gift() const { return gift_; }
    const std::array<std::shared_ptr<ItemView>, ITEMS>& items() const { return items_; }
    const std::shared_ptr<BitmapText>& nameDigits() const { return digits_; }
    std::shared_ptr<rt::TextField> descLabel;
    std::shared_ptr<rt::MovieClip> stateMC;
    std::shared_ptr<rt::DisplayObject> giftCellBg;

private:
    std::any row_;
    GiftVOPtr gift_;
    std::shared_ptr<BitmapText> digits_;
    std::array<std::shared_ptr<ItemView>, ITEMS> items_;
    rt::ListenerScope listeners_;
};

class RechargeGiftCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "loginGiftSwf";
    static constexpr const char* SKIN_CLASS = "rechargeGiftsItemSkin";
    static constexpr uint32_t TEXT_BUTTON = 483;
    static constexpr size_t ITEMS = 4;
    static constexpr double ITEM_X = 110, ITEM_Y = 22, ITEM_GAP = 10;

    RechargeGiftCell();
    ~RechargeGiftCell() override;
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    const RechargeGiftVoPtr& tier() const { return tier_; }
    const std::array<std::shared_ptr<ItemView>, ITEMS>& items() const { return items_; }
    std::shared_ptr<rt::MovieClip> vipIcon;
    std::shared_ptr<rt::DisplayObject> stateMC, btn;

private:
    std::any row_;
    RechargeGiftVoPtr tier_;
    std::array<std::shared_ptr<ItemView>, ITEMS> items_;
    rt::ListenerScope listeners_;
};
