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

namespace {

void noInput(const std::shared_ptr<rt::DisplayObject>& d) {
    if (auto* touch = dynamic_cast<rt::InteractiveObject*>(d.get())) touch->setMouseEnabled(false);
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(d.get())) box->setMouseChildren(false);
}

}  // namespace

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
    infoBtn_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(box, "info_btn", who));
    if (infoBtn_) {
        infoBtn_->gotoAndStop(folded_ ? 1 : 2);
        foldListener_.listen(*infoBtn_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggleFold(); });
    }
    // The plate takes no input, so the panel is never dragged.
    if (auto plate = box->getChildByName("dragSp")) noInput(plate);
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

void ArmyJunkInfoMediator::toggleFold() {
    if (!infoBtn_) return;
    folded_ = infoBtn_->currentFrame() != 1;
    infoBtn_->gotoAndStop(folded_ ? 1 : 2);
    auto* box = skin();
    if (!box) return;
    for (const auto& part :
         {box->getChildByName("dragSp"), containerSp, std::shared_ptr<rt::DisplayObject>(titleText_)})
        if (part) part->setVisible(!part->visible());
}

GAME_MEDIATOR(ArmyJunkInfoMediator)
