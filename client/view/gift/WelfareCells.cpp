/*
 * Turns loosely typed list rows into drawn gift and activity cells that are reused from record to
 * record. The constructors fetch the skin parts, create a fixed set of hidden reward cells and
 * attach the listeners once; setData then unpacks the record, undoes effects left by the previous
 * one and draws the new state. The listeners read the record held at the moment of the event, so
 * they need no rewiring when a cell gets another row. In the three reward cells a row that holds
 * no usable record ends in recycle, which drops the record, stops the flicker and empties the
 * reward cells.
 */
#include "view/gift/WelfareCells.h"

#include <algorithm>
#include <string>

#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/FilterEffect.h"
#include "tool/bitmap/BitmapText.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// The skin of a cell, or an empty sprite (one line says which is missing).
std::shared_ptr<rt::Sprite> cellSkin(const char* library, const char* skinClass) {
    // The fallback sprite lets a constructor carry on without its skin: part lookups find nothing,
    // while reward cells still have a parent to sit in.
    auto skin = std::dynamic_pointer_cast<rt::Sprite>(rt::createSkin(library, skinClass));
    return skin ? skin : rt::make<rt::Sprite>();
}

std::shared_ptr<rt::TextField> textPart(const rt::DisplayObjectContainer* skin, const char* name, const char* owner) {
    // Null both when the part is missing and when it is not a text field, so callers test the
    // result before use.
    return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin, name, owner));
}

// A reward item cell: small background, tooltips, no hand cursor, a gift.
std::shared_ptr<ItemView> rewardCell(rt::Sprite& parent, double x, double y) {
    auto cell = rt::make<ItemView>(nullptr, true, 1, false);
    cell->setUseHandCursor(false);
    cell->isGift = true;
    cell->setPosition(x, y);
    // Stays hidden until show() gives it an item; hideAll() returns it to this state.
    cell->setVisible(false);
    parent.addChild(cell);
    return cell;
}

// The size is deduced from the array, so one helper serves cells with different numbers of slots.
template <size_t N>
void hideAll(const std::array<std::shared_ptr<ItemView>, N>& cells) {
    for (const auto& cell : cells) {
        cell->changeData(nullptr);
        cell->setVisible(false);
    }
}

void show(const std::shared_ptr<ItemView>& cell, const ItemVoPtr& item) {
    cell->changeData(item);
    // Drops any filter still on the cell from its earlier use, so the new item starts plain.
    cell->setFilters({});
    cell->setVisible(true);
}

template <class T>
std::shared_ptr<T> rowOf(const std::any& row) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. The row
    // must hold exactly a shared_ptr<T>; an empty row or another type counts as no record.
    const auto* value = std::any_cast<std::shared_ptr<T>>(&row);
    return value ? *value : nullptr;
}

}  // namespace

// ---- the activity row

ActivitieListCell::ActivitieListCell() {
    auto skin = cellSkin(LIBRARY, SKIN_CLASS);
    addChild(skin);
    const rt::DisplayObjectContainer* s = skin.get();
    nameLabel = textPart(s, "nameLabel", SKIN_CLASS);
    tip = rt::skinPart(s, "tip", SKIN_CLASS);
    sleectedSkin = rt::skinPart(s, "sleectedSkin", SKIN_CLASS);
    disSkin = rt::skinPart(s, "disSkin", SKIN_CLASS);
    if (tip) tip->setVisible(false);
    if (sleectedSkin) sleectedSkin->setVisible(false);
    setButtonMode(true);
}

void ActivitieListCell::setData(const std::any& row) {
    row_ = row;
    // Read from the stored copy; a row of another type gives null, which blanks the name and hides
    // the tip below.
    activitie_ = rowOf<ActivitieVO>(row_);
    if (nameLabel) nameLabel->setText(activitie_ ? activitie_->name : "");
    if (tip) tip->setVisible(activitie_ && activitie_->canGet);
}

void ActivitieListCell::setSelected(bool selected) {
    selected_ = selected;
    if (sleectedSkin) sleectedSkin->setVisible(selected);
}

// ---- the activity tier

ActivitieGiftListCell::ActivitieGiftListCell() {
    auto skin = cellSkin(LIBRARY, SKIN_CLASS);
    addChild(skin);
    const rt::DisplayObjectContainer* s = skin.get();
    label1 = textPart(s, "label1", SKIN_CLASS);
    label2 = textPart(s, "label2", SKIN_CLASS);
    descLabel = textPart(s, "descLabel", SKIN_CLASS);
    stateMC = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "stateMC", SKIN_CLASS));
    btn = rt::skinPart(s, "btn", SKIN_CLASS);
    if (label1) label1->setHtmlText(ClientText::get(TEXT_TITLE));
    if (stateMC) {
        stateMC->gotoAndStop(1);
        stateMC->setVisible(false);
        stateMC->setMouseEnabled(false);
    }
    if (btn) {
        ButtonTool::addLabel(*btn, ClientText::get(TEXT_BUTTON));
        btn->setVisible(false);
        listeners_.listen(*btn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            // A recycled cell has no tier, so a click on its button raises nothing.
            if (!tier_) return;
            WelfareClaimEvent claim(tier_->id);
            dispatchEvent(claim);
        });
    }
    for (size_t i = 0; i < ITEMS; ++i) {
        // Slots start at x 76 and step by 58, so the sixth sits at 76 + 58 * 5 = 366.
        items_[i] = rewardCell(*skin, ITEM_X + ITEM_GAP * double(i), ITEM_Y);
        items_[i]->setMouseEnabled(false);
    }
}

ActivitieGiftListCell::~ActivitieGiftListCell() = default;

void ActivitieGiftListCell::setData(const std::any& row) {
    row_ = row;
    tier_ = rowOf<GiftVO>(row_);
    if (!tier_) return recycle();
    if (descLabel) descLabel->setText(tier_->desc);  // the server's text, shown as written
    // The previous tier may have left the button flickering; only the claimable state below starts
    // it again.
    if (btn) EffectUtils::stopFlicker(btn);
    const bool button = GiftVO::hasButton(tier_->type);
    // A frame of 0 changes the visibility alone and keeps the clip on its current frame.
    auto mark = [&](bool visible, int frame) {
        if (!stateMC) return;
        stateMC->setVisible(visible);
        if (frame > 0) stateMC->gotoAndStop(frame);
    };
    auto showBtn = [&](bool visible, bool enabled) {
        if (!btn) return;
        btn->setVisible(visible);
        // A hidden button needs neither its enabled look nor a flicker, so the rest is skipped.
        if (!visible) return;
        ButtonTool::setBtnEnadled1(*btn, enabled);
        if (enabled) EffectUtils::startFlicker(btn);
    };
    switch (tier_->state) {
    case GiftVO::HAS_GET:
        mark(true, 2);
        showBtn(false, false);
        break;
    case GiftVO::CAN_GET:
        mark(false, 0);
        // For a type without a button this hides it, and the flicker is not started either.
        showBtn(button, true);
        break;
    case GiftVO::NO_EXPIRED:
        mark(false, 0);
        showBtn(button, false);
        break;
    case GiftVO::HAS_GET_COUNT_MAX:
        mark(true, 0);
        showBtn(false, false);
        break;
    default:
        if (!button) showBtn(false, false);
        break;
    }
    // Emptied before filling, so a shorter list shows nothing of the last one: going from six
    // items to two leaves slots 2 to 5 hidden.
    hideAll(items_);
    // Items beyond the sixth are not shown.
    const size_t n = std::min(ITEMS, tier_->item.size());
    for (size_t i = 0; i < n; ++i) show(items_[i], tier_->item[i]);
    if (label2) label2->setHtmlText(n > 0 ? ClientText::get(TEXT_ITEMS) : "");
}

void ActivitieGiftListCell::recycle() {
    row_.reset();
    tier_ = nullptr;
    if (btn) EffectUtils::stopFlicker(btn);
    hideAll(items_);
}

// ---- the login-day gift

LoginGiftListCell::LoginGiftListCell() {
    auto skin = cellSkin(LIBRARY, SKIN_CLASS);
    addChild(skin);
    const rt::DisplayObjectContainer* s = skin.get();
    descLabel = textPart(s, "descLabel", SKIN_CLASS);
    stateMC = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "stateMC", SKIN_CLASS));
    giftCellBg = rt::skinPart(s, "giftCellBg", SKIN_CLASS);
    if (stateMC) {
        stateMC->setMouseEnabled(false);
        stateMC->setVisible(false);
    }
    // The one strip of the library, shared by every cell.
    digits_ = rt::make<BitmapText>(rt::getSkinClass(LIBRARY, DIGITS).picture(), DIGIT_SIZE, DIGIT_SIZE, DIGIT_SPACING,
                                   DIGIT_ORDER);
    digits_->setPosition(DIGITS_X, DIGITS_Y);
    // Added after the skin's own parts, which puts the digits in front of them.
    skin->addChild(digits_);
    for (size_t i = 0; i < ITEMS; ++i) items_[i] = rewardCell(*skin, ITEM_X + ITEM_GAP * double(i), ITEM_Y);
    // Listens on the whole cell, so the state has to be checked here: a click on a gift that is
    // not claimable does nothing.
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (!gift_ || gift_->state != GiftVO::CAN_GET) return;
        WelfareClaimEvent claim(gift_->id);
        dispatchEvent(claim);
    });
}

LoginGiftListCell::~LoginGiftListCell() = default;

void LoginGiftListCell::setData(const std::any& row) {
    row_ = row;
    gift_ = rowOf<GiftVO>(row_);
    if (!gift_) return recycle();
    // Reset for each gift, because only the claimable state turns it on and a reused cell would
    // otherwise keep the hand cursor.
    setButtonMode(false);
    digits_->setText(gift_->name);
    if (descLabel) descLabel->setHtmlText(gift_->desc);
    if (giftCellBg) EffectUtils::stopFlicker(giftCellBg);
    switch (gift_->state) {
    case GiftVO::OUT_OF_DATE:
    case GiftVO::HAS_GET:
        if (stateMC) {
            stateMC->setVisible(true);
            // Both finished states share the mark and differ in its frame: 1 when out of date, 2
            // when claimed.
            stateMC->gotoAndStop(gift_->state == GiftVO::OUT_OF_DATE ? 1 : 2);
        }
        break;
    case GiftVO::CAN_GET:
        if (stateMC) stateMC->setVisible(false);
        setButtonMode(true);
        if (giftCellBg) EffectUtils::startFlicker(giftCellBg);
        break;
    case GiftVO::NO_EXPIRED:
        if (stateMC) stateMC->setVisible(false);
        break;
    default: break;
    }
    hideAll(items_);
    const size_t n = std::min(ITEMS, gift_->item.size());
    // Right-aligned but still in list order: with two items, n is 2 and they go to slots 2 and 3,
    // at x 332 and 398, leaving slots 0 and 1 hidden.
    for (size_t j = 0; j < n; ++j) show(items_[ITEMS - n + j], gift_->item[j]);
}

void LoginGiftListCell::recycle() {
    row_.reset();
    gift_ = nullptr;
    if (giftCellBg) EffectUtils::stopFlicker(giftCellBg);
    hideAll(items_);
}

// ---- the recharge tier

RechargeGiftCell::RechargeGiftCell() {
    auto skin = cellSkin(LIBRARY, SKIN_CLASS);
    addChild(skin);
    const rt::DisplayObjectContainer* s = skin.get();
    vipIcon = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(s, "vipIcon", SKIN_CLASS));
    stateMC = rt::skinPart(s, "stateMC", SKIN_CLASS);
    btn = rt::skinPart(s, "btn", SKIN_CLASS);
    if (stateMC) {
        if (auto* mark = dynamic_cast<rt::InteractiveObject*>(stateMC.get())) mark->setMouseEnabled(false);
        stateMC->setVisible(false);
    }
    if (btn) ButtonTool::addLabel(*btn, ClientText::get(TEXT_BUTTON));
    double x = ITEM_X;
    for (size_t i = 0; i < ITEMS; ++i) {
        items_[i] = rewardCell(*skin, x, ITEM_Y);
        // The step is the item cell's own width plus the gap, unlike the other cells, whose gap
        // constant is the full distance from slot to slot.
        x += ItemView::SIZE + ITEM_GAP;
    }
    // One listener on the cell also receives clicks that bubble up from the button, which
    // therefore has none of its own and a click claims once.
    listeners_.listen(*this, rt::MouseEvent::CLICK, [this](rt::Event&) {
        if (!tier_ || tier_->state != 1) return;
        WelfareClaimEvent claim(tier_->id);
        dispatchEvent(claim);
    });
    listeners_.listen(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
        if (tier_ && tier_->state == 1) setFilters({FilterEffect::glowFilter()});
    });
    // Clears without looking at the state, so a glow begun while the tier was claimable also ends
    // if the tier changed under the pointer.
    listeners_.listen(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { setFilters({}); });
}

RechargeGiftCell::~RechargeGiftCell() = default;

void RechargeGiftCell::setData(const std::any& row) {
    row_ = row;
    tier_ = rowOf<RechargeGiftVo>(row_);
    if (!tier_) return recycle();
    if (vipIcon) {
        ToolTip::register_(*vipIcon, tier_->name);
        // Frames start at 1, so the id is held within the clip's range: id 0 shows frame 1, and an
        // id past the end shows the last frame.
        vipIcon->gotoAndStop(std::clamp(tier_->id, 1, vipIcon->totalFrames()));
        EffectUtils::stopFlicker(vipIcon);
    }
    // These resets come before the switch, so each case states only how it departs from a visible
    // button, no mark and no hand cursor.
    if (stateMC) stateMC->setVisible(false);
    setButtonMode(false);
    if (btn) btn->setVisible(true);
    switch (tier_->state) {
    case 0:
        if (btn) ButtonTool::setBtnEnadled(*btn, false);
        break;
    case 1:
        if (vipIcon) EffectUtils::startFlicker(vipIcon);
        setButtonMode(true);
        if (btn) ButtonTool::setBtnEnadled(*btn, true);
        break;
    case 2:
        if (btn) btn->setVisible(false);
        if (stateMC) stateMC->setVisible(true);
        break;
    default: break;
    }
    hideAll(items_);
    const size_t n = std::min(ITEMS, tier_->items.size());
    for (size_t i = 0; i < n; ++i) show(items_[i], tier_->items[i]);
}

void RechargeGiftCell::recycle() {
    row_.reset();
    tier_ = nullptr;
    if (vipIcon) EffectUtils::stopFlicker(vipIcon);
    // The cell may be recycled with the pointer still over it, so the glow is removed here and
    // does not wait for a roll-out.
    setFilters({});
    hideAll(items_);
}
