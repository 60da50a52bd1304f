/*
 * Gives the buy dialogs their shared child lookup, labelled buttons, item cell, bounded count and
 * Enter shortcut. Field edits and direct calls meet in setCount, which stores the number and then
 * calls applyCount, where a subclass redoes its totals and checks. A dialog with a count calls
 * bindCount while building, and sets its item before the first setCount.
 */
#include "GameMvc/Mediator/Mall/MallDialogMediator.h"

#include <algorithm>

#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/Item/ItemUITool.h"
#include "view/Item/ItemView.h"

MallDialogMediator::MallDialogMediator(std::string name, std::shared_ptr<rt::DisplayObject> view, int width)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
    bgWidth = width;
}

MallDialogMediator::~MallDialogMediator() = default;

std::shared_ptr<rt::DisplayObject> MallDialogMediator::child(const char* name) {
    return rt::skinPart(viewContainer(), name, getMediatorName());
}

std::shared_ptr<rt::TextField> MallDialogMediator::textChild(const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(child(name));
}

void MallDialogMediator::setText(const std::shared_ptr<rt::TextField>& field, uint32_t textId) {
    if (field) field->setHtmlText(ClientText::get(textId));
}

std::shared_ptr<rt::DisplayObject> MallDialogMediator::button(const char* name, uint32_t label,
                                                              std::function<void()> tap) {
    auto b = child(name);
    if (!b) return b;
    ButtonTool::addLabel(*b, ClientText::get(label));
    listeners_.listen(*b, rt::MouseEvent::CLICK, [tap = std::move(tap)](rt::Event&) { tap(); });
    return b;
}

void MallDialogMediator::bindCount() {
    numTxt = textChild("numTxt");
    if (!viewContainer()) return;
    ItemUITool::registerNumChnage(*viewContainer(), [this](rt::Event*) {
        // Digits are gathered across other characters, so "1a2" gives 12; an empty field gives 0,
        // which setCount raises to 1. The cap inside the loop keeps a long digit string from
        // overflowing.
        int64_t n = 0;
        if (numTxt)
            for (char c : numTxt->text())
                if (c >= '0' && c <= '9') n = std::min<int64_t>(n * 10 + (c - '0'), 1000000);
        setCount(n);
    });
}

void MallDialogMediator::setCount(int64_t count) {
    // Clamped while still 64 bits wide, so the cast cannot wrap: 1,000,000 becomes 99,999.
    count_ = int32_t(std::clamp<int64_t>(count, 1, 99999));
    if (numTxt && numTxt->text() != std::to_string(count_)) numTxt->setText(std::to_string(count_));
    applyCount();
}

bool MallDialogMediator::bagTakes(const ItemVo& item, int32_t count) {
    auto bag = rt::find<BackpackProxy>();
    return !bag || bag->checkItemIsSplit(item, count);
}

int32_t MallDialogMediator::bagRoom(const ItemVo& item, int32_t count) {
    auto bag = rt::find<BackpackProxy>();
    // Without a bag this is 0 although bagTakes answers true, so ask for the room only after
    // bagTakes has refused.
    return bag ? bag->getGridSizeByItem(item, count) : 0;
}

void MallDialogMediator::showCell(const ItemVoPtr& item, double x, double y) {
    auto* board = viewContainer();
    if (!board) return;
    ItemView::showIn(*board, cell_, item, x, y);
}

void MallDialogMediator::watchEnter(std::function<bool()> enabled, std::function<void()> act) {
    // Dropping the former watch keeps a refilled dialog from acting twice on one key release.
    enter_.clear();
    rt::Stage* st = GameConst::stage ? GameConst::stage : (viewComponent() ? viewComponent()->stage() : nullptr);
    if (!st) return;
    enter_.listen(*st, rt::KeyboardEvent::KEY_UP, [enabled = std::move(enabled), act = std::move(act)](rt::Event& e) {
        auto* key = e.as<rt::KeyboardEvent>();
        if (key && key->keyCode == ENTER_KEY && enabled()) act();
    });
}

void MallDialogMediator::unInit() {
    // The listener sits on the stage, not on the dialog, so without this Enter could still act
    // after the dialog has left the screen.
    enter_.clear();
    BaseBoardMediator::unInit();
}
