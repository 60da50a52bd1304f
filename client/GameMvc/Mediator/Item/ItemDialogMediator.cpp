/*
 * Drives the part of an item dialog that does not depend on its purpose. A subclass looks up its
 * skin parts and calls bindShared once they are there, then runs beginFill for the item it shows,
 * which stores the item that the later steps read. The OK click and the Enter key both end in
 * okHandle, which tests the typed word, lets the subclass send its request through confirmed() and
 * then hides the dialog.
 */
#include "GameMvc/Mediator/Item/ItemDialogMediator.h"

#include <algorithm>
#include <cctype>

#include "GameLogic/GameConst/GameConst.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemView.h"

ItemDialogMediator::ItemDialogMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

ItemDialogMediator::~ItemDialogMediator() = default;

std::shared_ptr<rt::DisplayObject> ItemDialogMediator::child(const char* name) {
    return rt::skinPart(viewContainer(), name, getMediatorName());
}

std::shared_ptr<rt::TextField> ItemDialogMediator::textChild(const char* name) {
    // Null both when the child is missing and when it is no text field, so users of the result
    // test it first.
    return std::dynamic_pointer_cast<rt::TextField>(child(name));
}

void ItemDialogMediator::bindShared(uint32_t okText, uint32_t cancelText) {
    // No dimming behind the item dialogs, whatever the descriptor says.
    setIsMask(false);
    okBtn = child("okBtn");
    cancelBtn = child("cancelBtn");
    if (okBtn) {
        ButtonTool::addLabel(*okBtn, ClientText::get(okText));
        listeners_.listen(*okBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { okHandle(); });
    }
    if (cancelBtn) {
        ButtonTool::addLabel(*cancelBtn, ClientText::get(cancelText));
        listeners_.listen(*cancelBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { cancelHandle(); });
    }
}

void ItemDialogMediator::beginFill(const ItemVoPtr& item, double height, double heightWithWord, double buttonsY) {
    item_ = item;
    // A second fill without a close in between would otherwise leave two Enter listeners on the
    // stage.
    enter_.clear();
    if (rt::Stage* st = GameConst::stage ? GameConst::stage : (viewComponent() ? viewComponent()->stage() : nullptr))
        enter_.listen(*st, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
            auto* key = e.as<rt::KeyboardEvent>();
            if (key && key->keyCode == ENTER_KEY) okHandle();
        });
    // Reads item_, so it must come after the assignment above.
    const bool word = asksWord();
    for (auto* part : {static_cast<rt::DisplayObject*>(yesTxt.get()),
                       static_cast<rt::DisplayObject*>(affirmLabel.get()), inputBg.get()})
        if (part) part->setVisible(word);
    if (bg) bg->setHeight(word ? heightWithWord : height);
    // The buttons move by as much as the background grows: the discard dialog passes 180, 250 and
    // 130, which gives 130 + 70 = 200.
    const double y = word ? buttonsY + (heightWithWord - height) : buttonsY;
    if (okBtn) okBtn->setY(y);
    if (cancelBtn) cancelBtn->setY(y);
    if (yesTxt) {
        // Emptied on each fill, so a word typed for the previous item cannot confirm this one.
        yesTxt->setText("");
        if (word)
            if (auto* st = yesTxt->stage()) st->setFocus(yesTxt.get());
    }
}

void ItemDialogMediator::showCell(double x, double y) {
    auto* board = viewContainer();
    if (!board) return;
    ItemView::showIn(*board, cell_, item_, x, y);
}

bool ItemDialogMediator::isWord(const std::string& typed) {
    std::string lower = typed;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values,
    // which bytes outside ASCII can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == WORD;
}

int64_t ItemDialogMediator::typedCount(const std::shared_ptr<rt::TextField>& field) {
    if (!field) return 0;
    int64_t n = 0;
    for (char c : field->text()) {
        // One character that is no digit voids the whole text: "12a" and "-3" both give 0.
        if (c < '0' || c > '9') return 0;
        // Capping at every digit keeps a long run of digits from overflowing.
        n = std::min<int64_t>(n * 10 + (c - '0'), 1000000000);
    }
    return n;
}

bool ItemDialogMediator::wordAccepted() {
    if (!asksWord()) return true;
    if (yesTxt && isWord(yesTxt->text())) return true;
    if (yesTxt) {
        yesTxt->setText("");
        if (auto* st = yesTxt->stage()) st->setFocus(yesTxt.get());
    }
    return false;
}

void ItemDialogMediator::okHandle() {
    // The item test comes first because confirmed() dereferences item() without a check.
    if (!item_ || !wordAccepted()) return;
    confirmed();
    hide();
}

void ItemDialogMediator::unInit() {
    // The listener sits on the stage, not on the dialog, and item_ is kept after closing, so a
    // listener left here would let Enter confirm the old item.
    enter_.clear();
    BaseBoardMediator::unInit();
}
