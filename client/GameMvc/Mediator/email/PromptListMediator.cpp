/*
 * Decides which waiting items the HUD's prompt row shows and what a tap on them does. Items come
 * from two sources: three standing records (sweep, corps, mail) that count as waiting while their
 * count is above 0, and the queue pending_ of server requests. Notifications, taps and addPrompt
 * change these and then call updateList, which rebuilds the row from scratch. It notes in shown_
 * which record each icon stands for, and tap, email and recordOf go by that array. The container
 * has to be bound before notifications have any effect.
 */
#include "GameMvc/Mediator/email/PromptListMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Corps.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/ClassFactories.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/StringTool.h"
#include "xmlUtils/FieldXmlUtild.h"

namespace {

// One such record per kind is made at binding and kept from then on; only its count changes, so
// shown_ can point at it across layouts.
ConfirmMsgVoPtr standing(int32_t type) {
    auto vo = std::make_shared<ConfirmMsgVo>();
    vo->type = type;
    return vo;
}

int frameOf(int32_t type) {
    if (type == ConfirmMsgVo::MAIL) return 1;
    if (type == ConfirmMsgVo::SWEEP) return 3;
    return 2;  // a question, a friend request, the corps applications
}

const char* nameOf(int32_t type) {
    if (type == ConfirmMsgVo::MAIL) return "promptMail";
    if (type == ConfirmMsgVo::SWEEP) return "promptSweep";
    if (type == ConfirmMsgVo::CORPS) return "promptCorps";
    return "promptRequest";
}

// Does nothing when the clip has no "tip" child at its current frame.
void showDoneMark(rt::MovieClip& icon, bool on) {
    if (auto tip = icon.getChildByName("tip")) tip->setVisible(on);
}

}  // namespace

// The base gets null and the view goes through setViewComponent instead, because only that
// override creates the icons and the standing records. Without a view the object stays unbound
// until the HUD supplies one.
PromptListMediator::PromptListMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, nullptr) {
    if (view) setViewComponent(std::move(view));
}

PromptListMediator::~PromptListMediator() = default;

// Later calls are ignored: a second binding would create new icons and replace the standing
// records, losing their counts.
void PromptListMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    if (bound_) return;
    rt::Mediator::setViewComponent(std::move(view));
    bound_ = true;
    for (size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = std::dynamic_pointer_cast<rt::MovieClip>(rt::createSkin("mainUISwf", ICON_CLASS));
        if (!icons_[i]) {
            rt::trace("PromptListMediator: no", ICON_CLASS, "in mainUISwf; the row shows only the HUD's buttons");
            // One failed icon drops the whole set, so updateList meets a null at index 0 and
            // places no items at all rather than some of them.
            icons_ = {};
            break;
        }
        icons_[i]->stop();
        icons_[i]->setButtonMode(true);
        // The listener knows only the icon's index, since the same three icons are reused for
        // different records at each layout.
        taps_.listen(*icons_[i], rt::MouseEvent::CLICK, [this, i](rt::Event&) { tap(i); });
    }
    if (vipExpBtn) vipExpBtn->moveCountIcon(35, 0);
    // handleNotification uses these three without a null check; that holds because bound_ is set
    // only in this method, which goes on to create them.
    sweep_ = standing(ConfirmMsgVo::SWEEP);
    mail_ = standing(ConfirmMsgVo::MAIL);
    corps_ = standing(ConfirmMsgVo::CORPS);
    buttonsPlaced_ = false;
}

// A null record or one of type 100 and above is not queued, though the row is still laid out. The
// text is cut in the record itself, so whoever else holds that record sees the short text too.
void PromptListMediator::addPrompt(const ConfirmMsgVoPtr& record) {
    if (record && record->type < 100) {
        if (record->msg.size() > textLimit.unsignedValue()) {
            textNotice_.passed(textLimit, "PromptListMediator: a request's text of " +
                                              std::to_string(record->msg.size()) + " bytes is cut");
            record->msg = StringTool::cutHtml(record->msg, textLimit.unsignedValue());
        }
        if (pending_.size() >= pendingLimit.unsignedValue()) {
            pendingNotice_.passed(pendingLimit, "PromptListMediator: too many requests wait; the oldest is dropped");
            // Makes room for exactly one more. With a limit of 20 and 20 waiting, all but the last
            // 19 go, which is one record, and the push brings the count back to 20. If the limit
            // was lowered while 25 waited, the same line removes 6.
            pending_.erase(pending_.begin(), pending_.end() - long(pendingLimit.unsignedValue() - 1));
        }
        pending_.push_back(record);
    }
    updateList();
}

void PromptListMediator::updateList() {
    auto* row = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!row) return;
    // Only what the row can show is taken.
    std::vector<ConfirmMsgVoPtr> items;
    // This order is the priority for the free places: a sweep comes before corps applications,
    // those before mail, and requests last.
    for (const auto& standingItem : {sweep_, corps_, mail_})
        if (standingItem && standingItem->count > 0) items.push_back(standingItem);
    items.insert(items.end(), pending_.begin(), pending_.begin() + long(std::min(pending_.size(), icons_.size())));

    // Cleared together with the children, so that an icon left out of this layout has no record
    // and a late tap on it does nothing.
    row->removeChildren();
    shown_ = {};
    int placed = 0;
    // The row takes the HUD's buttons at its own height, whoever left them
    // elsewhere.
    for (const auto& button : {vipExpBtn, onlineAwardBtn}) {
        // A hidden button takes no place and stays out of the container until a later layout finds
        // it visible.
        if (!button || !button->visible()) continue;
        button->setPosition(STEP * placed, 0);
        row->addChild(button);
        ++placed;
    }
    // With showCount 3 and both buttons visible, 1 place is free: the first item lands at x = 124
    // and the others wait. Zero or a negative number simply ends the loop below at once.
    const int free = showCount - placed;
    // k counts items and picks the icon, while placed also counts the buttons and gives the
    // position. So icon 0 may stand in the third place, and shown_ has to be indexed by k.
    for (int k = 0; k < free && k < int(items.size()) && size_t(k) < icons_.size() && icons_[size_t(k)]; ++k) {
        const auto& icon = icons_[size_t(k)];
        const auto& record = items[size_t(k)];
        icon->gotoAndStop(frameOf(record->type));
        icon->setName(nameOf(record->type));
        // The done mark belongs to the sweep's frame, so the clip is moved to that frame first.
        if (record->type == ConfirmMsgVo::SWEEP) showDoneMark(*icon, false);
        icon->setPosition(STEP * placed, 0);
        row->addChild(icon);
        shown_[size_t(k)] = record;
        ++placed;
    }
}

// Null also when there is unread mail but buttons or earlier items took the places.
std::shared_ptr<rt::MovieClip> PromptListMediator::email() const {
    for (size_t i = 0; i < icons_.size(); ++i)
        if (shown_[i] && shown_[i]->type == ConfirmMsgVo::MAIL) return icons_[i];
    return nullptr;
}

// Null both for an object that is not one of the icons and for an icon the last layout did not
// place.
ConfirmMsgVoPtr PromptListMediator::recordOf(const rt::DisplayObject* icon) const {
    for (size_t i = 0; i < icons_.size(); ++i)
        if (icons_[i].get() == icon) return shown_[i];
    return nullptr;
}

void PromptListMediator::tap(size_t icon) {
    // Held by value, because updateList empties shown_ and ask removes the record from pending_; a
    // reference into either would lose the record midway.
    const ConfirmMsgVoPtr record = icon < shown_.size() ? shown_[icon] : nullptr;
    if (!record) return;
    switch (record->type) {
    case ConfirmMsgVo::MAIL:
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::READ_EMAIL_CONST, EventConst::READ_EMAIL_INIT));
        return;
    case ConfirmMsgVo::SWEEP:
        // Set to 0 before the layout so the sweep icon goes. The mail and corps counts are left
        // alone here, as only their notifications change them.
        record->count = 0;
        send(EventConst::SHOW_UI, &GameConst::MOPUP_CONST);
        updateList();
        return;
    case ConfirmMsgVo::CORPS:
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CORPS_CONST, EventConst::CORPS_TAB_CHANGE, 2));
        return;
    default: ask(record); return;
    }
}

void PromptListMediator::ask(const ConfirmMsgVoPtr& record) {
    // Removed before the alert is sent, so the same request cannot be tapped a second time while
    // its question is open.
    std::erase(pending_, record);
    pendingNotice_.reset();
    AlertOptions alert;
    alert.desc = record->msg;
    alert.isMask = true;
    alert.hasNoBtn = true;
    // No answers nothing: the request has already left the row.
    alert.yesFun = [record] {
        // The closure holds the record but not the mediator, and sends through the facade, so the
        // answer works after the record has left the queue. Types 1 to 3 carry no fourth value; a
        // type that is neither a friend request nor 1 to 4 sends nothing.
        auto& facade = rt::Facade::getInstance();
        if (record->type == ConfirmMsgVo::FRIEND) {
            facade.send(PacketConst::FRIEND_ADD_S, FriendAddBody{record->name, FriendAddBody::FRIENDS});
        } else if (record->type == 4) {
            if (record->gateId > 0 && FieldXmlUtild::createFieldById(uint32_t(record->gateId)))
                facade.send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{4, record->id, true, 6});
        } else if (record->type >= 1 && record->type <= 3) {
            facade.send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{record->type, record->id, true, std::nullopt});
        }
    };
    send(EventConst::SHOW_ALERT, alert);
    // The place just freed goes to the next waiting item.
    updateList();
}

// Meant to run once, which the flag ensures at its caller; another run would add the listeners
// again. The buttons must have been handed over by then, since one set later is not listened to.
void PromptListMediator::placeButtons() {
    buttonsPlaced_ = true;
    for (const auto& button : {vipExpBtn, onlineAwardBtn}) {
        if (!button) continue;
        button->setPosition(0, 0);
        buttonEvents_.listen(*button, ActivityItem::SHOW, [this](rt::Event&) { updateList(); });
        buttonEvents_.listen(*button, ActivityItem::HIDE, [this](rt::Event&) { updateList(); });
    }
}

// Has to name the same events that handleNotification tests; a branch added there needs its event
// here.
std::vector<std::string> PromptListMediator::listNotificationInterests() const {
    return {EventConst::EMAIL_COUNT_CHECK_EVENT, EventConst::HOOK_IS_MIN, EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT,
            EventConst::SHOWMOPUPTIP, EventConst::PROMPTLIST_SHOW};
}

void PromptListMediator::handleNotification(const rt::Notification& note) {
    if (!bound_) return;
    if (const int32_t* unread = note.body(EventConst::EMAIL_COUNT_CHECK_EVENT)) {
        mail_->count = *unread;
        // Before the layout, because it moves both buttons to x = 0 and updateList then spreads
        // them out.
        if (!buttonsPlaced_) placeButtons();
        updateList();
    } else if (note.is(EventConst::HOOK_IS_MIN)) {
        sweep_->count = 1;
        updateList();
    } else if (const int32_t* applications = note.body(EventConst::ARMYGROUPRECRUITSHOW_CMD_EVENT)) {
        corps_->count = *applications;
        updateList();
    } else if (note.is(EventConst::SHOWMOPUPTIP)) {
        // Marks the icon in place without a new layout, and has no effect when no sweep icon is
        // shown.
        for (size_t i = 0; i < icons_.size(); ++i)
            if (shown_[i] && shown_[i]->type == ConfirmMsgVo::SWEEP) showDoneMark(*icons_[i], true);
    } else if (const bool* on = note.body(EventConst::PROMPTLIST_SHOW)) {
        // Hides or shows the whole container; counts and requests keep being collected meanwhile.
        if (viewComponent()) viewComponent()->setVisible(*on);
    }
}

GAME_MEDIATOR(PromptListMediator)
