/*
 * Walks the feature-open table twice: the first pass finds the rows' controls and notes which of
 * them an open row names, the second compares the bits with the rows' isOpen and hasDisplayMove
 * flags and shows, hides or presents the controls. Menu bar buttons opened for the first time
 * gather in a list that growUpRow, layoutBar and playUnlockEffect use in that order, and growUpRow
 * changes it for the other two. The pending list links separate runs: it remembers buttons whose
 * effect has not shown them yet, so a layout in between keeps their places.
 */
#include "GameMvc/Command/GuideCommand/SetOpenLvCmd.h"

#include <algorithm>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Teams.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/ScreenTargets.h"
#include "GameMvc/Mediator/forceValue/ForceValueBoardMediator.h"
#include "GameMvc/Mediator/main/MainUIMediator.h"
#include "GameMvc/Mediator/main/RightBottomMediator.h"
#include "GameMvc/Mediator/main/TopMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActiveAwardMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/tween/Tween.h"
#include "tool/ByteValueTool.h"
#include "tool/IosTool.h"
#include "view/main/ActivityItem.h"

namespace {

constexpr uint32_t CROSS_FIRE_DOOR_INDEX = 59;
constexpr uint32_t FIRST_RECHARGE_INDEX = 13;
constexpr const char* PENDING_REWARD_TARGET = "onlineAwardBtn";

// Weak references, so waiting for an effect does not keep a button alive. Entries whose button is
// gone are dropped by the next unpend.
std::vector<std::weak_ptr<rt::DisplayObject>> pending;

bool contains(const std::vector<std::shared_ptr<rt::DisplayObject>>& list, const rt::DisplayObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const auto& c) { return c.get() == o; });
}

void unpend(const rt::DisplayObject* control) {
    std::erase_if(pending, [control](const auto& w) {
        auto c = w.lock();
        return !c || c.get() == control;
    });
}

}  // namespace

GAME_CLASS_RESET(SetOpenLvCmd, Game) { pending.clear(); }

bool SetOpenLvCmd::isPending(const rt::DisplayObject* control) {
    return std::any_of(pending.begin(), pending.end(), [control](const auto& w) { return w.lock().get() == control; });
}

std::size_t SetOpenLvCmd::pendingCount() {
    return std::size_t(std::count_if(pending.begin(), pending.end(), [](const auto& w) { return !w.expired(); }));
}

void SetOpenLvCmd::run(const bool& silent) {
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide) {
        rt::trace("SetOpenLvCmd: no TaskGuideProxy; the controls are left as they are");
        return;
    }
    // A copy: the notes sent during the run cannot change the bits halfway through the table.
    const std::string openStr = guide->openStr;
    auto top = rt::find<TopMediator>();
    Controls fresh;  // menu bar buttons opened by this run, in table order
    bool layoutHall = false;

    // Each row's control, once; a control that two rows name (the first
    // recharge button) stays shown while either of its rows is open.
    Controls controls(GameConst::OPEN_LV_ARR.size());
    Controls openControls;
    // Collected before any control is touched. If row 3 is closed and row 8 names the same button
    // and is open, the second pass must know of row 8 when it reaches row 3.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const OpenLvRow& row = GameConst::OPEN_LV_ARR[i];
        if (!row.target) continue;
        controls[i] = ScreenTargets::find(row.mediator.value_or(""), *row.target).object;
        if (controls[i] && ByteValueTool::hasOpen(openStr, row.index())) openControls.push_back(controls[i]);
    }

    for (std::size_t i = 0; i < controls.size(); ++i) {
        OpenLvRow& row = GameConst::OPEN_LV_ARR[i];
        if (row.empty()) continue;
        const bool open = ByteValueTool::hasOpen(openStr, row.index());
        if (!row.target) {
            if (!open) continue;
            // Sent only while isOpen is still unset. The flag is set right after, so later runs
            // stay quiet.
            if (!silent && !row.isOpen.value_or(false) && row.index() == CROSS_FIRE_DOOR_INDEX)
                send(EventConst::UPDATE_CROSS_FIRE_DOOR);
            row.isOpen = true;
            continue;
        }
        const std::string screen = row.mediator.value_or("");
        const bool hall = screen == TopMediator::NAME;
        const auto& control = controls[i];
        if (!control) {
            if (open) {
                // Only a silent run marks the row as dealt with here. Otherwise hasDisplayMove
                // stays unset, and a later run that finds the control still presents the opening.
                row.isOpen = true;
                if (silent) row.hasDisplayMove = true;
            }
            continue;
        }
        if (!silent && open && !row.hasDisplayMove.value_or(false)) {
            // A first opening, presented.
            row.hasDisplayMove = true;
            row.isOpen = true;
            if (screen == RightBottomMediator::NAME) {
                control->setVisible(false);  // until its unlock effect shows it
                if (!contains(fresh, control.get())) fresh.push_back(control);
            } else if (hall) {
                // These three have commands of their own that decide about the button; the true
                // body tells them that the caller places it. Other hall buttons go straight to the
                // hall.
                if (top && control == top->resourceFightBtn) send(EventConst::UPDATE_BATTLE_FIELD_BTN_STATE, true);
                else if (top && control == top->messFightBtn) send(EventConst::UPDATA_MESS_FIGHT_BTN_STATE, true);
                else if (top && control == top->worldBossBtn) send(EventConst::UPDATE_WORLD_BOSS_BTN_STATE, true);
                else if (top) top->showItem(control);
            } else if (screen == MainUIMediator::NAME && *row.target == PENDING_REWARD_TARGET) {
                // Shown by its state command, only while a reward waits.
                send(EventConst::UPDATE_GET_AWARD_BTN_STATE);
            } else {
                if (row.index() == FIRST_RECHARGE_INDEX)
                    if (auto* item = dynamic_cast<ActivityItem*>(control.get())) item->isOpen = true;
                control->setVisible(true);
            }
            continue;
        }
        // Covers the silent first opening and a reopening. When a bit closes, isOpen turns false
        // and the control hides; when it returns, hasDisplayMove is still true, so the
        // presentation above is skipped and the control shows at once.
        if (open && !row.isOpen.value_or(false)) {
            control->setVisible(true);
        } else if (!open && !hall) {
            if (!contains(openControls, control.get())) control->setVisible(false);
            // Seen closed: when the bit opens again the control shows again.
            row.isOpen = false;
        }
        if (silent && open) {
            row.hasDisplayMove = true;
            if (hall) layoutHall = true;
        }
        if (open) row.isOpen = true;
    }

    // Laid out once after the loop, however many hall rows a silent run opened.
    if (layoutHall && top) top->layout();
    auto bar = rt::find<RightBottomMediator>();
    if (bar && bar->viewComponent()) {
        // growUpRow comes first because it takes its own buttons out of the fresh list and may add
        // the grow-up entry, and layoutBar must place what is left.
        growUpRow(*bar, fresh);
        layoutBar(*bar, fresh);
    }
    for (const auto& control : fresh) playUnlockEffect(control);
    refreshLists();
}

// Rebuilds the row from the buttons already visible plus the fresh ones. A fresh button is taken
// off the list, so it shows at once without an effect of its own. The grow-up entry hides first
// and comes back when at least one button has a slot.
void SetOpenLvCmd::growUpRow(RightBottomMediator& bar, Controls& fresh) const {
    if (!bar.growUpBtn || !bar.growUpBtnsView) return;
    bar.growUpBtn->setVisible(false);
    // The grow-up entry is presented when its row gains its first button.
    bool firstButton = bar.growUpBtnsView->numChildren() == 0;
    bar.growUpBtnsView->removeChildren();
    int slot = 0;
    for (const auto& button : bar.growUpBtns) {
        if (!button) continue;
        auto it = std::find(fresh.begin(), fresh.end(), button);
        const bool wasVisible = button->visible();
        if (!wasVisible && it == fresh.end()) continue;
        if (it != fresh.end()) fresh.erase(it);
        bar.growUpBtn->setVisible(true);
        // Slots are counted over the shown buttons only, so hidden ones leave no hole: three
        // buttons stand at 0, 55 and 110, and the background below becomes 162 wide plus twice the
        // row's x.
        button->setPosition(55.0 * slot, 6);
        bar.growUpBtnsView->addChild(button);
        if (wasVisible) firstButton = false;
        button->setVisible(true);
        ++slot;
    }
    // The row was empty and no button was visible before, so the entry itself is new: it hides
    // again and joins the fresh list to get the unlock effect.
    if (firstButton && slot > 0) {
        bar.growUpBtn->setVisible(false);
        if (!contains(fresh, bar.growUpBtn.get())) fresh.push_back(bar.growUpBtn);
    }
    if (bar.growUpBtnsMc)
        if (auto bg = bar.growUpBtnsMc->getChildByName("bg")) bg->setWidth(54.0 * slot + 2 * bar.growUpBtnsView->x());
}

// Places the entries from the last index to the first, starting at startX and going left by the
// gap. With startX 900 and a gap of 70, three entries stand at 900, 830 and 760.
void SetOpenLvCmd::layoutBar(RightBottomMediator& bar, const Controls& fresh) const {
    int rightmostFresh = -1;
    for (int i = 0; i < int(bar.menus.size()); ++i)
        if (bar.menus[i] && contains(fresh, bar.menus[i].get())) rightmostFresh = i;
    double x = bar.startX;
    bool first = true;
    for (int i = int(bar.menus.size()) - 1; i >= 0; --i) {
        const auto& entry = bar.menus[i];
        if (!entry) continue;
        const bool isFresh = contains(fresh, entry.get());
        // A hidden entry takes no place unless it is about to appear: either fresh in this run or
        // still waiting for an earlier effect.
        if (!entry->visible() && !isFresh && !isPending(entry.get())) continue;
        if (!first) x -= bar.gap;
        first = false;
        // Only visible entries left of the rightmost fresh one slide, since the new button pushes
        // them aside. Hidden ones are set directly, as is everything when nothing is fresh.
        if (entry->visible() && i < rightmostFresh) rt::Tween::to(entry, SLIDE_SECONDS, {{"x", x}});
        else entry->setX(x);
    }
}

void SetOpenLvCmd::playUnlockEffect(const std::shared_ptr<rt::DisplayObject>& control) const {
    auto layers = rt::find<MainMediator>();
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin(EFFECT_LIBRARY, EFFECT_CLASS));
    if (!clip || !layers) {
        // Without the effect the button shows at once.
        rt::trace("SetOpenLvCmd: no", EFFECT_CLASS, "clip or no layers;", control->name(), "shows without its effect");
        control->setVisible(true);
        return;
    }
    const rt::Point at = control->localToGlobal({0, 0});
    clip->setPosition(at.x * IosTool::pointScale, at.y * IosTool::pointScale);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    layers->addEffect(clip);
    // From here until the display cue, isPending answers true and layoutBar reserves the place.
    pending.push_back(control);
    std::weak_ptr<rt::DisplayObject> target = control;
    std::weak_ptr<rt::MovieClip> self = clip;
    std::weak_ptr<MainMediator> layer = layers;
    // Shared storage, because the stop handler needs both listener ids and its own is known only
    // after it has been added. The handlers hold clip, button and layer weakly, so the clip's
    // listeners do not keep them alive.
    auto ids = std::make_shared<std::pair<rt::ListenerId, rt::ListenerId>>();
    ids->first = clip->addEventListener(EFFECT_DISPLAY, [target](rt::Event&) {
        if (auto c = target.lock()) {
            c->setVisible(true);
            unpend(c.get());
        }
    });
    ids->second = clip->addEventListener(EFFECT_STOP, [self, layer, ids](rt::Event&) {
        auto c = self.lock();
        if (!c) return;
        c->removeEventListener(ids->first);
        c->removeEventListener(ids->second);
        if (auto l = layer.lock()) l->removeEffect(c);
    });
    // Started only after both listeners are attached, so no cue can pass unheard.
    clip->gotoAndPlay(1);
}

// Each list screen is marked as outdated, and those on the stage are rebuilt at once. The others
// keep the mark.
void SetOpenLvCmd::refreshLists() {
    if (auto award = rt::find<ActiveAwardMediator>()) {
        award->needUpdata = true;
        if (award->viewSkin() && award->viewSkin()->stage()) award->updataTaskList();
    }
    if (auto perday = rt::find<ActivePerdayMediator>()) {
        perday->needUpdata = true;
        if (perday->viewSkin() && perday->viewSkin()->stage()) perday->updataList();
    }
    send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA);
    if (auto board = rt::find<ForceValueBoardMediator>()) {
        board->needUpdata = true;
        if (board->isStage()) board->updataDisplay();
    }
}

GAME_COMMAND(SetOpenLvCmd)
