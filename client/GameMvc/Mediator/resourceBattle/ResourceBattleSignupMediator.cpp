/*
 * Draws the sign-up board from ResourceBattleProxy and turns its touches into requests.
 * initBoardUI() finds the skin's parts once and adds the listeners; after that update() redraws
 * countdown, level and buttons and goes on to updateCopyList(), which picks a site and hands it to
 * updateCopyInfo(). A touch on a site row goes through chooseCopy() and redraws just the detail
 * area. Signing up acts on selectedCopy, while a claim acts on the id and cost that
 * updateCopyInfo() stored in the slot. The countdown and the flicker run by themselves, so
 * unInit() has to stop them.
 */
#include "GameMvc/Mediator/resourceBattle/ResourceBattleSignupMediator.h"

#include <algorithm>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/resourceBattle/ResourceBattleProxy.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/EffectUtils.h"
#include "tool/Interval.h"
#include "tool/StringTool.h"
#include "tool/TimeTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/ItemCellSeam.h"
#include "view/layout/VList.h"
#include "view/resourceBattle/ResourceCopyCell.h"
#include "view/resourceBattle/SignupItemCell.h"
#include "xmlUtils/ItemXmlUtil.h"

namespace {

// A part missing from the skin is null and is passed over here, so the callers need no check of
// their own.
void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (part) part->setVisible(on);
}

// Parts are held as plain display objects; a null, or a part that is not a text field, fails the
// cast and nothing is written.
void write(const std::shared_ptr<rt::DisplayObject>& part, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(part)) field->setText(text);
}

void writeHtml(const std::shared_ptr<rt::DisplayObject>& part, const std::string& html) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(part)) field->setHtmlText(html);
}

// The two flags are separate: mouseEnabled covers the object's own touches, mouseChildren those of
// what it contains, so a container needs both to go quiet.
void touches(const std::shared_ptr<rt::DisplayObject>& part, bool on) {
    if (auto* target = dynamic_cast<rt::InteractiveObject*>(part.get())) target->setMouseEnabled(on);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get())) box->setMouseChildren(on);
}

// Looked up anew at each use and possibly null, so the callers test it before reading.
std::shared_ptr<ResourceBattleProxy> battle() { return rt::find<ResourceBattleProxy>(); }

}  // namespace

ResourceBattleSignupMediator::ResourceBattleSignupMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

// The countdown's callback holds a bare this, so the countdown must not outlive the mediator.
ResourceBattleSignupMediator::~ResourceBattleSignupMediator() { stopCountdown(); }

std::vector<std::string> ResourceBattleSignupMediator::listNotificationInterests() const {
    return {EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO, EventConst::UPDATE_RES_BATTLE_NEXT_TIME};
}

void ResourceBattleSignupMediator::handleNotification(const rt::Notification& note) {
    // Pushes that come while the board is off the stage are dropped; a later update() reads the
    // state from the proxy again.
    if (!isStage()) return;
    if (note.is(EventConst::SHOW_RESOURCE_BATTLE_SIGNUP_INFO)) {
        update();
    } else if (const auto* seconds = note.body(EventConst::UPDATE_RES_BATTLE_NEXT_TIME)) {
        // This push changes the waiting text alone; which buttons show is decided in update().
        if (*seconds == 0) showPart(nextTimeTxt, false);
        else writeNextTime(*seconds);
    }
}

std::shared_ptr<rt::DisplayObject> ResourceBattleSignupMediator::child(const char* name) const {
    return rt::skinPart(viewComponent().get(), name, NAME);
}

void ResourceBattleSignupMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle("<b>" + ClientText::get(TEXT_TITLE) + "</b>");
    setHelpID(int(TEXT_HELP));
    const std::pair<const char*, uint32_t> labels[] = {{"attackOrderLabel", TEXT_ATTACK_ORDER},
                                                       {"armyGroupNameLabel", TEXT_CORPS_NAME},
                                                       {"levelLabel", TEXT_LEVEL},
                                                       {"endLabel", TEXT_END},
                                                       {"armyGroupLabel", TEXT_HOLDER},
                                                       {"benefitLabel", TEXT_BENEFIT}};
    for (const auto& [name, text] : labels) writeHtml(child(name), ClientText::get(text));
    signBtn = child("signBtn");
    enterBtn = child("enterBtn");
    nextTimeTxt = child("nextTimeTxt");
    signupFlag = child("signupFlag");
    endText = child("endText");
    myInfoMc = child("myInfo_mc");
    cropsText = child("cropsText");
    benefitLabel = child("benefitLabel");
    popmenuMc = child("popmenu_mc");
    // Touches pass through the waiting text to whatever lies under it.
    touches(nextTimeTxt, false);
    if (signBtn) listeners_.listen(*signBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { signHandle(); });
    if (enterBtn) listeners_.listen(*enterBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { enterHandle(); });
    for (int i = 0; i < AWARD_SLOTS; ++i) {
        AwardSlot& a = awards[size_t(i)];
        // Slots count from 0, skin names from 1: slot 0 is "award1" and its button calls
        // claimHandle(0). A slot missing from the skin stays null, and updateCopyInfo() skips it.
        a.slot = child(("award" + std::to_string(i + 1)).c_str());
        if (!a.slot) continue;
        // Just the slot's own touches go off; mouseChildren is left alone, so get_btn inside it
        // still takes clicks.
        if (auto* slot = dynamic_cast<rt::InteractiveObject*>(a.slot.get())) slot->setMouseEnabled(false);
        a.getBtn = rt::skinPart(a.slot.get(), "get_btn", NAME);
        a.moneyIcon = rt::skinPart(a.slot.get(), "moneyIcon", NAME);
        a.moneyLabel = rt::skinPart(a.slot.get(), "moneyLabel", NAME);
        if (a.getBtn) {
            ButtonTool::addLabel(*a.getBtn, ClientText::get(TEXT_GET));
            listeners_.listen(*a.getBtn, rt::MouseEvent::CLICK, [this, i](rt::Event&) { claimHandle(i); });
        }
    }
    // The views hold whole rows: 3 of 119 px make 357 px here, 4 of 38 px make 152 px for the
    // corps list below.
    copyListSkin_ = VList::makeSkin("copyList", COPY_LIST_WIDTH, COPY_ROW * COPY_ROWS, COPY_ROW);
    copyListSkin_->setPosition(COPY_LIST_X, COPY_LIST_Y);
    board->addChild(copyListSkin_);
    copyList_ = std::make_shared<VList>(copyListSkin_, VList::cellClass<ResourceCopyCell>(), 0, true, COPY_ROW);
    listeners_.listen(*copyList_, rt::Event::SELECT, [this](rt::Event&) {
        auto* cell = dynamic_cast<ResourceCopyCell*>(copyList_->selected().get());
        // Selecting the site already chosen does nothing, so an index set from code after
        // selectedCopy does not count as a new choice.
        if (cell && cell->site() != selectedCopy) chooseCopy(cell->site());
    });
    signupListSkin_ = VList::makeSkin("signupList", SIGNUP_LIST_WIDTH, SIGNUP_ROW * SIGNUP_ROWS, SIGNUP_ROW);
    signupListSkin_->setPosition(SIGNUP_LIST_X, SIGNUP_LIST_Y);
    board->addChild(signupListSkin_);
    signupList_ = std::make_shared<VList>(signupListSkin_, VList::cellClass<SignupItemCell>(), 0, true, SIGNUP_ROW);
    if (popmenuMc) {
        // Done after both lists are added, since a later addChild would put them above popmenu_mc.
        board->setChildIndex(popmenuMc.get(), board->numChildren() - 1);
        popmenuMc->setVisible(false);
    }
}

void ResourceBattleSignupMediator::unInit() {
    stopCountdown();
    setEnterFlicker(false);
}

// May be called with no countdown running, as update() does on a first draw.
void ResourceBattleSignupMediator::stopCountdown() {
    if (!countdown_) return;
    countdown_->dispose();
    countdown_.reset();
}

void ResourceBattleSignupMediator::setEnterFlicker(bool on) {
    // Just a change goes through, so asking for the state already held never starts a second
    // flicker on the button.
    if (on == enterFlicker_) return;
    enterFlicker_ = on;
    if (on) EffectUtils::startFlicker(enterBtn);
    else EffectUtils::stopFlicker(enterBtn);
}

void ResourceBattleSignupMediator::writeNextTime(int32_t seconds) {
    write(nextTimeTxt, StringTool::replace(ClientText::get(TEXT_NEXT_TIME), "{p0}", TimeTool::getTimeStr3(seconds)));
}

void ResourceBattleSignupMediator::update() {
    auto proxy = battle();
    if (!proxy || !hasComponent()) return;
    showPart(signupFlag, false);
    setEnterFlicker(false);
    // The old countdown ends before a new one is made; otherwise two of them would write to
    // endText in turn.
    stopCountdown();
    const int32_t total = proxy->signupCountDown;
    if (total > 0) {
        // One tick per second for as many ticks as seconds are left. The callback is set
        // afterwards because it needs a reference to the interval itself, and a weak one: with a
        // shared one the interval would own itself and never be freed.
        countdown_ = std::make_shared<Interval>(TICK_MS, total, nullptr);
        std::weak_ptr<Interval> weak = countdown_;
        countdown_->setCallBack([this, weak, total] {
            auto self = weak.lock();
            if (!self) return;
            // The time left is the total less the ticks counted: 90 seconds with 30 counted writes
            // the time for 60. The max keeps it from falling below 0.
            write(endText, TimeTool::getTimeStr(std::max(0, total - self->currentCount())));
        });
        countdown_->start();
    } else {
        writeHtml(endText, ClientText::get(TEXT_SIGNUP_OVER));
    }
    const int32_t level = proxy->armyGroupLevel();
    // A level of 5 gives frame 1 and "Lv.5"; a level of 0 gives frame 2 and an empty label.
    if (auto info = std::dynamic_pointer_cast<rt::MovieClip>(myInfoMc)) info->gotoAndStop(level > 0 ? 1 : 2);
    if (myInfoMc) write(rt::skinPart(myInfoMc.get(), "label", NAME), level > 0 ? "Lv." + std::to_string(level) : "");
    if (proxy->isStarted) {
        // signupFlag was already hidden above, so a running war shows neither it nor signBtn.
        showPart(signBtn, false);
        const int32_t next = proxy->nextTime();
        showPart(enterBtn, next <= 0);
        showPart(nextTimeTxt, next > 0);
        if (next == 0) setEnterFlicker(true);
        if (next > 0) writeNextTime(next);
    } else {
        showPart(enterBtn, false);
        if (proxy->isSignup) {
            showPart(signBtn, false);
            showPart(nextTimeTxt, false);
            showPart(signupFlag, true);
        } else {
            showPart(signBtn, true);
            showPart(signupFlag, false);
        }
    }
    updateCopyList();
    if (isStage()) return;
    // A board off the screen keeps what it shows and runs nothing.
    stopCountdown();
    setEnterFlicker(false);
}

void ResourceBattleSignupMediator::updateCopyList() {
    auto proxy = battle();
    if (!proxy || !copyList_) return;
    // Works on a copy of the list, so that a null list and an empty one take the same path: no
    // rows and no new choice.
    const std::vector<CopyInfoVOPtr> sites = proxy->copyInfoList ? *proxy->copyInfoList : std::vector<CopyInfoVOPtr>{};
    std::vector<std::any> rows;
    // The second value marks the last row: of three sites it is true for i = 2 alone.
    for (size_t i = 0; i < sites.size(); ++i) rows.emplace_back(ResourceCopyRow{sites[i], i + 1 == sites.size()});
    copyList_->setDataProvider(std::move(rows));
    if (sites.empty()) return;
    // The order of choice is the site with an award waiting, then the own corps' site, then the
    // first in the list. It is made anew on each redraw, whatever row was chosen before.
    CopyInfoVOPtr chosen;
    if (proxy->hasAward) chosen = proxy->getCopyVO(proxy->awardCopyID);
    if (!chosen) {
        auto own = std::find_if(sites.begin(), sites.end(), [](const CopyInfoVOPtr& s) { return s->isMyArmyGroup; });
        chosen = own != sites.end() ? *own : sites.front();
    }
    // Set before the index, so that a SELECT raised by the list finds the same site and is ignored
    // by the listener.
    selectedCopy = chosen;
    const auto at = std::find(sites.begin(), sites.end(), chosen);
    copyList_->setSelectedIndex(int(at - sites.begin()));
    updateCopyInfo(chosen);
}

void ResourceBattleSignupMediator::updateCopyInfo(const CopyInfoVOPtr& site) {
    if (!site || !hasComponent()) return;
    if (signupList_) {
        std::vector<std::any> rows(site->signupList.begin(), site->signupList.end());
        signupList_->setDataProvider(std::move(rows));
    }
    write(cropsText, site->occupiedName);
    writeHtml(benefitLabel, ClientText::get(site->hostIsOwn ? TEXT_HOLD_OWN : TEXT_HOLD_OTHER));
    // The slots are blanked first: a site with two rewards leaves slots 2 and 3 hidden and not
    // claimable, whatever the previous site had there.
    for (AwardSlot& a : awards) {
        showPart(a.slot, false);
        a.claimable = false;
    }
    // The smaller of the two counts, so rewards beyond the four slots are left out instead of
    // running past the array.
    const size_t shown = std::min(site->awards.size(), awards.size());
    for (size_t i = 0; i < shown; ++i) {
        const CopyAwardVOPtr& award = site->awards[i];
        AwardSlot& a = awards[i];
        if (!award || !a.slot) continue;
        a.slot->setVisible(true);
        // The previous item view comes off first, or it would stay in the slot together with the
        // new one.
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(a.slot.get()); box && a.item)
            box->removeChild(a.item.get());
        a.item.reset();
        if (auto item = ItemXmlUtil::createItemById(award->itemID, -1, false)) {
            item->currentStack = award->itemNum;
            a.item = ItemCells::make(item);
            if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(a.slot.get()); box && a.item)
                box->addChild(a.item);
        }
        a.id = award->id;
        a.cost = award->cost;
        // Both must hold: the reward is not yet taken and the own corps holds the site.
        // claimHandle() tests the flag again, so the button's look is not the sole bar.
        a.claimable = !award->hasGain && site->hostIsOwn;
        if (a.getBtn) {
            ButtonTool::setBtnEnadled(*a.getBtn, a.claimable);
            if (auto* button = dynamic_cast<rt::InteractiveObject*>(a.getBtn.get()))
                button->setMouseEnabled(a.claimable);
        }
        showPart(a.moneyIcon, award->cost > 0);
        if (award->cost > 0) write(a.moneyLabel, std::to_string(award->cost));
        else writeHtml(a.moneyLabel, ClientText::get(TEXT_FREE));
    }
}

void ResourceBattleSignupMediator::chooseCopy(const CopyInfoVOPtr& site) {
    if (!site) return;
    if (site->state != 0) {
        // A closed site is not chosen: the list's selection goes back.
        if (auto proxy = battle(); proxy && proxy->copyInfoList && copyList_) {
            const auto& sites = *proxy->copyInfoList;
            const auto at = std::find(sites.begin(), sites.end(), selectedCopy);
            // The index is -1 when the chosen site is not in the list or none has been chosen.
            copyList_->setSelectedIndex(at == sites.end() ? -1 : int(at - sites.begin()));
        }
        return;
    }
    selectedCopy = site;
    updateCopyInfo(site);
}

// Nothing is sent while no site is chosen.
void ResourceBattleSignupMediator::signHandle() {
    auto proxy = battle();
    if (proxy && selectedCopy) proxy->signUp(selectedCopy->id);
}

void ResourceBattleSignupMediator::enterHandle() { send(PacketConst::RESOURCEWAR_ENTER_S); }

void ResourceBattleSignupMediator::claimHandle(int slot) {
    if (slot < 0 || slot >= AWARD_SLOTS) return;
    const AwardSlot& a = awards[size_t(slot)];
    if (!a.claimable) return;
    // Copied out of the slot: the answer to the question may come after a redraw has put another
    // reward there, and the claim must still name the one asked about. The lambda holds no this
    // and finds the proxy when it runs.
    const int32_t id = a.id;
    auto claim = [id] {
        if (auto proxy = rt::find<ResourceBattleProxy>()) proxy->gainAward(id);
    };
    // A free reward is claimed at once; a cost of 50 puts 50 into the question and leaves the
    // claim to its yes answer.
    if (a.cost <= 0) {
        claim();
        return;
    }
    AlertOptions ask;
    ask.desc = boardkit::text(TEXT_ASK_PAID, a.cost);
    ask.isMask = true;
    ask.hasNoBtn = true;
    ask.targetBtn = NO_REMINDER_KEY;
    ask.yesFun = claim;
    send(EventConst::SHOW_ALERT, ask);
}

GAME_MEDIATOR(ResourceBattleSignupMediator)
