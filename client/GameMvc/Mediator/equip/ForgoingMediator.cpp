/*
 * Builds the forging board once and resets it at each opening. initBoardUI() fills the captions
 * and adds three item cells, the first two of which it registers as drag targets. initAfterShow()
 * and unInit() bracket a showing through isVisible, and both hand pieces back through
 * releaseEquip(), which unlocks an item before its cell is emptied. Bag changes lead to
 * checkControls() only after the board has been built and shown once.
 */
#include "GameMvc/Mediator/equip/ForgoingMediator.h"

#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Items.h"
#include "GameMvc/ClassFactories.h"
#include "VO/ContainerType.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "xmlUtils/InfoXmlUtild.h"

ForgoingMediator::ForgoingMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

ForgoingMediator::~ForgoingMediator() = default;

void ForgoingMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    using boardkit::text;
    const boardkit::Parts parts(board, NAME);
    // A field the skin lacks is skipped, so an incomplete skin still gives a board.
    auto fill = [&](const char* name, const std::string& html) {
        if (auto field = parts.text(name)) field->setHtmlText(html);
    };
    setTitle(text(TITLE));
    fill("tagetLabel", text(TARGET));
    fill("xiaohaoLabel1", text(COST));
    fill("xiaohaoText1", "0");
    fill("shengyuLabel1", text(LEFT));
    fill("descLabel1", text(DESC1));
    fill("descLabel2", text(DESC2));
    fill("desc1iLabel", text(DESC3));
    fill("xuqiudengjiLabel", text(USE_LEVEL));
    shengyuText1 = parts.text("shengyuText1");
    if (auto box = parts.child("buyCb")) {
        buyCb = std::make_shared<CheckBox>(box);
        buyCb->setLabel(text(BUY));
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box.get(), "label", NAME)))
            label->setWidth(60);
        ToolTip::register_(*box, text(BUY_TIP), false);
        listeners_.listen(*buyCb, rt::Event::CHANGE, [this](rt::Event&) { checkControls(); });
    }
    okBtn = parts.child("okBtn");
    replaceBtn = parts.child("replaceBtn");
    returnBtn = parts.child("returnBtn");
    for (const auto& [button, caption] : {std::pair{okBtn, OK}, {replaceBtn, REPLACE}, {returnBtn, BACK}})
        if (button) ButtonTool::addLabel(*button, text(caption));
    // Return only hides the attribute texts; the cells and their locks stay as they are.
    if (returnBtn)
        listeners_.listen(*returnBtn, rt::MouseEvent::CLICK, [this](rt::Event&) {
            for (const auto& t : attributeTexts)
                if (t) t->setVisible(false);
        });
    for (std::size_t i = 0; i < ROWS; ++i) {
        attributeItems[i] = parts.child("attributeItem" + std::to_string(i));
        attributeTexts[i] = parts.child("attributeText" + std::to_string(i));
        if (auto* row = dynamic_cast<rt::DisplayObjectContainer*>(attributeItems[i].get())) {
            if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(rt::skinPart(row, "checkBox", NAME).get()))
                if (auto label = std::dynamic_pointer_cast<rt::TextField>(box->getChildByName("label")))
                    label->setText("");
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = rt::make<ItemView>(nullptr, true, 1);
        // The cells stand in one row, 110 apart: x is 60, 170 and 280.
        cells[i]->setPosition(60 + 110 * double(i), 60);
        board->addChild(cells[i]);
    }
    cells[0]->setDataNullTip(text(TARGET));
    cells[1]->setDataNullTip(text(USE_EQUIP));
    // The container code tells the two drop targets apart; the third cell is not registered as
    // one.
    send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{cells[0], ContainerType::FORGOING_TARGER_EQUIP});
    send(EventConst::ITEM_DRAG_ADD_TARGETVIEW, DragTarget{cells[1], ContainerType::FORGOING_USE_EQUIP});
    built_ = true;
    checkControls();
}

// No entry in the open-board list, no pause and no stop of task tracing.
void ForgoingMediator::init() { BaseUIMediator::init(); }

// The reset runs once per showing: while isVisible is set, a repeated call returns early and
// leaves the cells alone. unInit() clears the flag, which lets the next opening reset again.
void ForgoingMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (isVisible) return;
    isVisible = true;
    shownOnce_ = true;
    for (std::size_t i = 0; i < 2; ++i) releaseEquip(i);
    if (cells[2]) cells[2]->changeData(nullptr);
    for (const auto& row : attributeItems)
        if (row) row->setVisible(false);
    checkControls();
}

// With isForGoing set, the pieces stay locked in their cells after closing, and the next opening
// releases them.
void ForgoingMediator::unInit() {
    BaseUIMediator::unInit();
    isVisible = false;
    if (!isForGoing)
        for (std::size_t i = 0; i < 2; ++i) releaseEquip(i);
}

// The unlock request needs the item, so it is sent before changeData(nullptr) takes the item out
// of the cell. An empty cell sends nothing.
void ForgoingMediator::releaseEquip(std::size_t cell) {
    if (!cells[cell]) return;
    if (auto item = cells[cell]->itemVo()) send(EventConst::BACKPACK_LOCK_ITEM_CMD, ItemLockRequest{item, false, ""});
    cells[cell]->changeData(nullptr);
}

// Disables the three buttons on every call, whatever the cells or the tick box hold, so the result
// is the same at building, opening and bag changes.
void ForgoingMediator::checkControls() {
    for (const auto& button : {okBtn, replaceBtn, returnBtn})
        if (button) ButtonTool::setBtnEnadled1(*button, false);
    if (shengyuText1) shengyuText1->setTextColor(0xffffff);
}

std::vector<std::string> ForgoingMediator::listNotificationInterests() const {
    return {EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE};
}

void ForgoingMediator::handleNotification(const rt::Notification& note) {
    // Both flags are needed: built_ says the controls exist, shownOnce_ that the first reset is
    // done.
    if (note.is(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE) && built_ && shownOnce_) checkControls();
}

GAME_MEDIATOR(ForgoingMediator)
