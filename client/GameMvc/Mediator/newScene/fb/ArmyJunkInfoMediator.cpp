#include "GameMvc/Mediator/newScene/fb/ArmyJunkInfoMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/ArmyJunkProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientText.h"
#include "tool/StringTool.h"
#include "view/ToolTip/ToolTip.h"

ArmyJunkInfoMediator::ArmyJunkInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : OpenCloseUIMediator(std::move(name), std::move(view)) {
    allowDrag = false;
}

ArmyJunkInfoMediator::~ArmyJunkInfoMediator() = default;

void ArmyJunkInfoMediator::initChildUI() {
    OpenCloseUIMediator::initChildUI();
    auto* box = skin();
    if (!box) return;
    const std::string& who = getMediatorName();
    titleText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(box, "titleText", who));
    if (titleText_) {
        titleText_->setHtmlText(ClientText::get(TEXT_TITLE));
        titleText_->setMouseEnabled(false);
    }
    auto* content = dynamic_cast<rt::DisplayObjectContainer*>(containerSp.get());
    auto line = [&](const char* name) {
        return content ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(content, name, who)) : nullptr;
    };
    descText_ = line("descText");
    junkNumText_ = line("junkNumText");
    armyNumText_ = line("armyNumText");
    allNumText_ = line("allNumText");
    streakNumText_ = line("streakNumText");
    const auto parts = StringTool::split(ClientText::get(TEXT_DESC), "|");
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
    const auto write = [](const std::shared_ptr<rt::TextField>& field, uint32_t text, int32_t value) {
        if (field) field->setHtmlText(StringTool::replace(ClientText::get(text), "{xx}", std::to_string(value)));
    };
    write(junkNumText_, TEXT_JUNK, junk ? junk->junkNum : 0);
    write(armyNumText_, TEXT_ARMY, junk ? junk->armyNum : 0);
    write(allNumText_, TEXT_ALL, junk ? junk->allNum : 0);
    write(streakNumText_, TEXT_STREAK, junk ? junk->streakNum : 0);
}

GAME_MEDIATOR(ArmyJunkInfoMediator)
