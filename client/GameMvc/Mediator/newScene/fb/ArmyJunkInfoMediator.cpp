/*
 * Binds the labels of a small panel, fills the fixed ones from client texts and writes four
 * counters into the rest. initChildUI does the fixed part, then setXY places the view and
 * updateDisplay fills the counters. Nothing is cached here: updateDisplay reads the proxy afresh
 * at each call, so whoever changes a counter has to call it for the panel to follow.
 */
#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

ArmyJunkInfoMediator::ArmyJunkInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : OpenCloseUIMediator(std::move(name), std::move(view)) {
    allowDrag = false;
}

ArmyJunkInfoMediator::~ArmyJunkInfoMediator() = default;

void ArmyJunkInfoMediator::initChildUI() {
    OpenCloseUIMediator::initChildUI();
    // Without a skin the fields stay null; later calls test each field before writing.
    auto* box = skin();
    if (!box) return;
    titleText_ = bindTitle(ClientText::get(TEXT_TITLE));
    descText_ = contentText("descText");
    junkNumText_ = contentText("junkNumText");
    armyNumText_ = contentText("armyNumText");
    allNumText_ = contentText("allNumText");
    streakNumText_ = contentText("streakNumText");
    const auto parts = StringTool::split(ClientText::get(TEXT_DESC), "|");
    // For "Collect|Bring it back" the field shows "Collect" and its tooltip is "Bring it back".
    // Without a "|", or with nothing after it, no tooltip is registered.
    if (descText_) {
        descText_->setHtmlText(parts.empty() ? std::string() : parts[0]);
        if (parts.size() > 1 && !parts[1].empty()) ToolTip::register_(*descText_, parts[1], false);
    }
    if (streakNumText_) ToolTip::register_(*streakNumText_, ClientText::get(TEXT_STREAK_TIP), false);
    setXY();
    updateDisplay();
    bindFold(titleText_);
}

void ArmyJunkInfoMediator::setXY() {
    if (const auto& v = viewComponent()) v->setPosition(X, Y);
}

void ArmyJunkInfoMediator::updateDisplay() {
    if (!hasComponent()) return;
    auto junk = rt::find<ArmyJunkProxy>();
    // A line "Found: {xx}" with 12 becomes "Found: 12". Without a proxy the counters read 0.
    const auto write = [](const std::shared_ptr<rt::TextField>& field, uint32_t text, int32_t value) {
        if (field) field->setHtmlText(StringTool::replace(ClientText::get(text), "{xx}", std::to_string(value)));
    };
    write(junkNumText_, TEXT_JUNK, junk ? junk->junkNum : 0);
    write(armyNumText_, TEXT_ARMY, junk ? junk->armyNum : 0);
    write(allNumText_, TEXT_ALL, junk ? junk->allNum : 0);
    write(streakNumText_, TEXT_STREAK, junk ? junk->streakNum : 0);
}

GAME_MEDIATOR(ArmyJunkInfoMediator)
