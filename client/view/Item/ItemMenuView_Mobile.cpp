/*
 * Fills a tooltip's button row with the actions an item allows and turns a tap into a server
 * request or a dialog. showMenu() asks positionsFor() for action positions and labels one button
 * for each; a tap goes back from the button's label to its position, and act() carries it out on
 * the item last shown. Buttons are recycled through a pool, so a button has no fixed action. The
 * sell button stands apart, with its own handler.
 */
#include "view/Item/ItemMenuView_Mobile.h"

#include "GameLogic/ClassReset.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Generals.h"
#include "GameLogic/GameConst/GameConst.boards/Items.h"
#include "GameLogic/GameConst/packet_ops/Items.h"
#include "VO/ContainerType.h"
#include "VO/EquipVo.h"
#include "VO/GeneralCore.h"
#include "rt/mvc/Facade.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ChipItemView.h"
#include "view/Item/ItemTip.h"
#include "view/Item/ItemTipContextSeam.h"
#include "view/layout/ListView.h"

namespace {

rt::Facade& facade() { return rt::Facade::getInstance(); }

}  // namespace

// Keeps a reference to the row, which must therefore outlive the menu. The sell button is made and
// wired once here; showMenu() only adds and removes it.
ItemMenuView_Mobile::ItemMenuView_Mobile(ListView& row) : row_(row) {
    actions_ = StringTool::split(ClientText::get(ACTIONS_TEXT), ",");
    sell_ = makeButton();
    if (sell_) {
        ButtonTool::addLabel(*sell_, ClientText::get(SELL_TEXT, false));
        listeners_.listen(*sell_, rt::MouseEvent::CLICK, [this](rt::Event&) { sellItem(); });
    }
}

ItemMenuView_Mobile::~ItemMenuView_Mobile() = default;

std::shared_ptr<rt::DisplayObject> ItemMenuView_Mobile::makeButton() {
    auto button = rt::createSkin(BUTTON_LIBRARY, BUTTON_SKIN);
    if (!button) return nullptr;
    button->setName(BUTTON_SKIN);
    return button;
}

// Returns the first match, so two actions with the same label would both lead to the earlier
// position. An unknown label gives -1, which act() ignores.
int ItemMenuView_Mobile::actionOf(const std::vector<std::string>& actions, const std::string& label) {
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == label) return int(i);
    return -1;
}

// The order of the result is the order of the buttons: the item's own uses, then split or take
// off, then discard, then the chip lock.
std::vector<int> ItemMenuView_Mobile::positionsFor(const ItemVo& item, const ItemView* chipCell) {
    std::vector<int> out;
    if (item.containerType == ContainerType::BACKPACK) {
        for (const auto& entry : StringTool::split(item.useType, ",")) {
            const std::string word = StringTool::trim(entry);
            if (word.empty()) continue;
            int u = 0;
            try {
                // Text that is no number, or a number too large for int, throws and is skipped.
                // From "0,x,3" the entries 0 and 3 remain and become positions 2 and 5.
                u = std::stoi(word);
            } catch (const std::exception&) {
                continue;  // a broken catalogue entry offers nothing
            }
            if (u == -1 || u < 0) continue;
            const int position = 2 + u;
            // Batch use needs a full batch: with sCount 10 a stack of 9 is passed over and one of
            // 10 is offered. An sCount of 0 rules it out.
            if (position == USE_BATCH && !(item.sCount > 0 && item.currentStack >= item.sCount)) continue;
            out.push_back(position);
        }
        if (item.currentStack > 1) out.push_back(SPLIT);
    } else if (item.containerType == ContainerType::GENERAL) {
        out.push_back(TAKE_OFF);
    }
    out.push_back(DISCARD);
    // The cell's container code decides here, not the item's, so the lock entry depends on where
    // the chip is displayed.
    if (chipCell && (chipCell->containerType == ContainerType::CHIP_SYNETHESIS ||
                     chipCell->containerType == ContainerType::MOUNT_CHIP)) {
        const auto* chip = dynamic_cast<const ChipItemView*>(chipCell);
        out.push_back(chip && chip->isChipLock() ? UNLOCK : LOCK);
    }
    return out;
}

// Every call starts by emptying the row, so passing null leaves a menu with no buttons and no
// item.
void ItemMenuView_Mobile::showMenu(const ItemVoPtr& item, const ItemView* chipCell) {
    for (auto& button : shown_) {
        row_.removeChild(button);
        // Removed buttons keep their click listener and wait in the pool for the next item.
        pool_.push_back(button);
    }
    shown_.clear();
    if (sell_ && sell_->parent()) row_.removeChild(sell_);
    item_ = item;
    if (!item) return;
    // The sell button goes in before the others, which puts it first in the row; buttons() reports
    // the same order.
    if (isShowStoreBtn && item->containerType == ContainerType::BACKPACK && sell_) row_.addChild(sell_);
    for (int position : positionsFor(*item, chipCell)) {
        std::shared_ptr<rt::DisplayObject> button;
        if (!pool_.empty()) {
            button = pool_.back();
            pool_.pop_back();
        } else {
            button = makeButton();
            if (!button) continue;
            // The raw pointer stays valid because each button made here is held by shown_ or
            // pool_. The listener is added only at creation; adding it on reuse would make one tap
            // act several times.
            rt::DisplayObject* b = button.get();
            listeners_.listen(*button, rt::MouseEvent::CLICK, [this, b](rt::Event&) { tapped(*b); });
        }
        const std::string label = position < int(actions_.size()) ? actions_[size_t(position)] : "";
        // Overwrites the label from the button's last use, which is what tapped() reads to find
        // the action.
        labels_[button.get()] = label;
        ButtonTool::addLabel(*button, label);
        row_.addChild(button);
        shown_.push_back(button);
    }
}

std::vector<std::shared_ptr<rt::DisplayObject>> ItemMenuView_Mobile::buttons() const {
    std::vector<std::shared_ptr<rt::DisplayObject>> out;
    if (sell_ && sell_->parent()) out.push_back(sell_);
    out.insert(out.end(), shown_.begin(), shown_.end());
    return out;
}

std::string ItemMenuView_Mobile::labelOf(const rt::DisplayObject& button) const {
    if (&button == sell_.get()) return ClientText::get(SELL_TEXT, false);
    auto it = labels_.find(&button);
    return it != labels_.end() ? it->second : "";
}

// Resolves the action at tap time, so a recycled button acts by its present label.
void ItemMenuView_Mobile::tapped(rt::DisplayObject& button) { act(actionOf(actions_, labelOf(button))); }

void ItemMenuView_Mobile::act(int position) {
    // The tip closes before item_ is read, so hiding it must not reset this menu, or the action
    // would be lost.
    if (ItemTip* tip = ItemTip::instance()) tip->hide();
    // The local pointer keeps the item alive through the sends below, even if one of them leads to
    // showMenu() replacing item_.
    const ItemVoPtr item = item_;
    if (!item) return;
    auto& f = facade();
    switch (position) {
    case SPLIT:
        f.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::ITEMSPLITVIEW_CONST, EventConst::ITEM_MENU_HANDLE_CHANGE,
                                                   ItemMenuChange{item, ItemMenuChange::SPLIT}));
        break;
    case DISCARD:
        // Qualities below 3 are removed at once; from 3 up the remove view opens instead and no
        // removal is sent from here.
        if (item->quality < 3) f.send(PacketConst::ITEM_REMOVE_S, ItemRemoveRequest{item->containerType, item->index});
        else
            f.send(EventConst::SHOW_UI,
                   UIConstWrapper(&GameConst::ITEMREMOVEVIEW_CONST, EventConst::ITEM_MENU_HANDLE_CHANGE,
                                  ItemMenuChange{item, ItemMenuChange::REMOVE}));
        break;
    case USE:
    // Both send a count of 1; only USE_ALL sends the whole stack.
    case USE_BATCH: f.send(PacketConst::ITEM_USE_S, ItemUseRequest{item->index, 1}); break;
    case USE_ALL: f.send(PacketConst::ITEM_USE_S, ItemUseRequest{item->index, item->currentStack}); break;
    case EQUIP: {
        auto piece = std::dynamic_pointer_cast<EquipVo>(item);
        if (!piece) break;
        auto general = itemtip::currentGeneral();
        ItemMoveRequest move;
        move.destContainerType = ContainerType::GENERAL;
        move.sourceContainerType = ContainerType::BACKPACK;
        // The target position is the slot code of the piece and the source its bag index; TAKE_OFF
        // below uses the slot code as the source.
        move.destPos = piece->equipType;
        move.sourcePos = piece->index;
        move.ctype = itemtip::ownerKind();
        // Without a current general gid keeps its default, and the move is still sent.
        if (general) move.gid = coreOf(*general).id;
        f.send(PacketConst::ITEM_MOVE_S, move);
        if (move.ctype == 1) f.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::GENERALLISTINFO_CONST));
        break;
    }
    case TAKE_OFF: {
        auto piece = std::dynamic_pointer_cast<EquipVo>(item);
        if (!piece) break;
        auto general = itemtip::currentGeneral();
        ItemMoveRequest move;
        move.destContainerType = ContainerType::BACKPACK;
        move.sourceContainerType = ContainerType::GENERAL;
        move.destPos = 0;
        move.sourcePos = piece->equipType;
        move.ctype = 1;
        if (general) move.gid = coreOf(*general).id;
        f.send(PacketConst::ITEM_MOVE_S, move);
        break;
    }
    case LOCK:
    case UNLOCK:
        // Lock and unlock send the same request, naming the chip by its instance number; the
        // wanted state is not part of it.
        f.send(PacketConst::CHIP_COMPOUND_S, ChipCompoundRequest{ChipCompoundRequest::LOCK, item->number});
        break;
    default: break;
    }
}

void ItemMenuView_Mobile::sellItem() {
    if (ItemTip* tip = ItemTip::instance()) tip->hide();
    const ItemVoPtr item = item_;
    if (!item) return;
    // The bound is one higher than for discarding: quality 3 sells its whole stack directly, while
    // 4 and up open the sale view first.
    if (item->quality < 4) facade().send(PacketConst::ITEM_SALE_S, ItemSaleRequest{item->index, item->currentStack});
    else
        facade().send(EventConst::SHOW_UI,
                      UIConstWrapper(&GameConst::ITEMSALECONST, EventConst::ITEM_SALE_SHOW, ItemVoPtr(item)));
}

// The store board of one game sets it again when it shows.
GAME_CLASS_RESET(ItemMenuView_Mobile, Game) { ItemMenuView_Mobile::isShowStoreBtn = false; }
