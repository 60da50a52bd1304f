/*
 * Turns a gate, a typed count or the all-stamina choice into a fight count with its stamina cost,
 * and hands both gate and count to AutoFightProxy on start. The setters store their value and end
 * in refresh, which redraws the widgets from gateId_, all_ and count_. Cost and button state are
 * computed anew from the current stamina at each call. Because refresh tests each widget pointer,
 * a gate may be set before the board is built.
 */
#include "GameMvc/Mediator/fight/AutoFightSettingMediator.h"

#include <algorithm>
#include <charconv>

#include "GameLogic/GameConst/EventConst/Fight.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/fight/AutoFightProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "VO/PlayerValues.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/CheckBox.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

// The item of the comma list client text 367 at that place, or "".
std::string item(size_t at) {
    const std::string list = ClientText::get(AutoFightSettingMediator::TEXT_ITEMS);
    size_t begin = 0;
    for (size_t i = 0; i < at; ++i) {
        begin = list.find(',', begin);
        // Too few items in the list give an empty label rather than an error.
        if (begin == std::string::npos) return "";
        ++begin;
    }
    // For the last item find returns npos; the length is then huge and substr cuts it at the end
    // of the text. With "a,b" and place 1, begin is 2 and the result is "b".
    return list.substr(begin, list.find(',', begin) - begin);
}

}  // namespace

AutoFightSettingMediator::AutoFightSettingMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::SmallWindow);
}

AutoFightSettingMediator::~AutoFightSettingMediator() = default;

std::vector<std::string> AutoFightSettingMediator::listNotificationInterests() const {
    return {EventConst::AUTO_FIGHT_GAGEID};
}

void AutoFightSettingMediator::handleNotification(const rt::Notification& note) {
    if (const auto* gate = note.body(EventConst::AUTO_FIGHT_GAGEID)) {
        // Both elements are read below, so a shorter body must be turned away first.
        if (gate->size() < 2) {
            rt::trace("AutoFightSettingMediator: \"AUTO_FIGHT_GAGEID\" without [gate id, type]; ignored");
            return;
        }
        setGate((*gate)[0], (*gate)[1]);
    }
}

void AutoFightSettingMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    // Gives null when the skin lacks the child; the code below and refresh test for that.
    auto box = [&](const char* name, const std::string& label) {
        auto skin = parts.child(name);
        if (!skin) return std::shared_ptr<CheckBox>();
        auto check = std::make_shared<CheckBox>(skin, true);
        check->setAllowCancel(false);
        check->setLabel(label);
        return check;
    };
    countBox = box("countBox", item(0));
    allBox = box("allBox", ClientText::get(TEXT_ALL));
    countInput = parts.text("countInput");
    costLabel = parts.text("costLabel");
    startBtn = parts.child("startBtn");
    // The two boxes act as one choice: either one sets all_, and refresh then ticks one and
    // unticks the other.
    if (countBox) listeners_.listen(*countBox, "select", [this](rt::Event&) { setAllStamina(false); });
    if (allBox) listeners_.listen(*allBox, "select", [this](rt::Event&) { setAllStamina(true); });
    if (countInput) {
        countInput->setType("input");
        countInput->setRestrict("0-9");
        countInput->setMaxChars(MAX_DIGITS);
        listeners_.listen(*countInput, rt::Event::CHANGE, [this](rt::Event&) {
            // refresh writes this field itself; without the flag a change event raised by that
            // write would lead back into setCount and refresh.
            if (refreshing_) return;
            const std::string text = countInput->text();
            // Stays 0 when the field is empty, which setCount raises to 1. Five digits give at
            // most 99999, so the number fits.
            int32_t typed = 0;
            std::from_chars(text.data(), text.data() + text.size(), typed);
            setCount(typed);
        });
    }
    if (startBtn) {
        ButtonTool::addLabel(*startBtn, ClientText::get(TEXT_START));
        listeners_.listen(*startBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { startHandle(); });
    }
    // Shows what setGate or setCount stored before the widgets existed.
    refresh();
}

// Stamina may have changed since the last showing, so cost and button are worked out again; count_
// itself is clamped only in setCount.
void AutoFightSettingMediator::initAfterShow() { refresh(); }

int32_t AutoFightSettingMediator::stamina() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals ? valuesOf(*generals->selfGeneral()).physicalPower : 0;
}

// A negative setting counts as 0, which the callers treat as "no cost" and never divide by.
int32_t AutoFightSettingMediator::perFight() { return std::max(0, GameConfigUtild::autoFightPhysicalPower()); }

// Stamina 47 at 10 a fight gives 4; stamina 5 still gives 1, so the upper bound never falls below
// the lower bound of the clamp in setCount.
int32_t AutoFightSettingMediator::maxCount() const {
    const int32_t each = perFight();
    return each > 0 ? std::max(1, stamina() / each) : 1;
}

// The gate id is stored before setCount runs, because the refresh in there prices the count by
// whether the gate is the current field. A gate that isn't found presets 1.
void AutoFightSettingMediator::setGate(int32_t gateId, int32_t type) {
    gateId_ = gateId;
    type_ = type;
    FieldVOPtr gate;
    if (gateId == CURRENT_FIELD) {
        if (auto fields = rt::find<FieldSceneProxy>()) gate = fields->currentField;
    } else {
        gate = FieldXmlUtild::createFieldById(uint32_t(gateId));
    }
    setCount(gate ? gate->autoFightCount : 1);
}

void AutoFightSettingMediator::setCount(int32_t count) {
    count_ = std::clamp(count, 1, maxCount());
    refresh();
}

// count_ is left alone, so going back to the count box brings the earlier number back.
void AutoFightSettingMediator::setAllStamina(bool all) {
    all_ = all;
    refresh();
}

// With stamina 47 at 10 a fight, all stamina asks for 4 fights, or 5 on the current field, where
// staminaCost charges nothing for one of them.
int32_t AutoFightSettingMediator::requestCount() const {
    if (!all_) return count_;
    const int32_t each = perFight();
    const int32_t paid = each > 0 ? stamina() / each : 0;
    return paid + (currentField() ? 1 : 0);
}

// A count of 5 at 10 a fight costs 50, but 40 on the current field.
int32_t AutoFightSettingMediator::staminaCost() const {
    return std::max(0, requestCount() - (currentField() ? 1 : 0)) * perFight();
}

bool AutoFightSettingMediator::startEnabled() const { return stamina() >= staminaCost(); }

void AutoFightSettingMediator::refresh() {
    refreshing_ = true;
    if (countBox) countBox->setSelected1(!all_);
    if (allBox) allBox->setSelected1(all_);
    if (countInput) countInput->setText(std::to_string(count_));
    const int32_t cost = staminaCost();
    if (costLabel) {
        std::string text = ClientText::get(TEXT_COST);
        // Only the first "{p}" is filled in; 3 is the length of that mark.
        if (const size_t at = text.find("{p}"); at != std::string::npos) text.replace(at, 3, std::to_string(cost));
        costLabel->setHtmlText(item(1) + StringTool::getColorStr(text, startEnabled() ? AFFORDABLE : UNAFFORDABLE));
    }
    if (startBtn) ButtonTool::setBtnEnadled1(*startBtn, startEnabled());
    refreshing_ = false;
}

void AutoFightSettingMediator::startHandle() {
    // Tested again at the click, since stamina may have dropped after the last refresh set the
    // button.
    if (!startEnabled()) return;
    if (auto proxy = rt::find<AutoFightProxy>()) proxy->startAutoFight(requestCount(), gateId_, type_);
}

GAME_MEDIATOR(AutoFightSettingMediator)
