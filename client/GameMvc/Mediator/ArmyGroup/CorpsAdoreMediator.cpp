/*
 * Keeps one chooser clip and hangs it into whichever statue is given to showAdoreView. From there,
 * releases on the stage are counted until hideAdoreView takes the clip away, and a tap on an
 * option goes to choose, which builds the request from the statue held in statue_.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsAdoreMediator.h"

#include <cstdlib>

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Corps/CorpsRoleCarve.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/CorpsAdoreCfgUtild.h"

CorpsAdoreMediator::CorpsAdoreMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

void CorpsAdoreMediator::build() {
    chooser =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "corpsBossAdoreChooseSkin"));
    if (!chooser) return;
    chooser->setName("corpsAdoreChooser");
    auto part = [this](const std::string& name) { return rt::skinPart(chooser.get(), name, NAME); };
    for (int i = 0; i < OPTIONS; ++i) {
        const std::string n = std::to_string(i);
        const TxtRow row = CorpsAdoreCfgUtild::getDataById(i + 1);
        buttons[size_t(i)] = part("btn" + n);
        costs[size_t(i)] = std::dynamic_pointer_cast<rt::TextField>(part("cost" + n));
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(part("label" + n)))
            label->setHtmlText(ClientText::get(TEXT_LABEL));
        if (costs[size_t(i)]) costs[size_t(i)]->setText(std::string(row.view("cost")));
        if (auto add = part("add" + n))
            if (auto value = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(add.get(), "label", NAME)))
                value->setHtmlText(StringTool::convertToHTML(row.view("value")));
        if (auto button = buttons[size_t(i)]) {
            ToolTip::register_(*button, StringTool::convertToHTML(row.view("tip")));
            listeners_.listen(*button, rt::MouseEvent::CLICK, [this, i](rt::Event&) { choose(i); });
        }
    }
}

void CorpsAdoreMediator::showAdoreView(const std::shared_ptr<CorpsRoleCarve>& statue) {
    if (!statue) return;
    // When the skin cannot be made, build leaves chooser null, so the next call tries again.
    if (!chooser) build();
    if (!chooser) return;
    statue_ = statue;
    chooser->setPosition(-chooser->width() / 2, -UP);
    statue->addChild(chooser);
    releases_ = 0;
    // The old listener goes before a new one is added; with two of them a single release would
    // count twice and close the chooser at once.
    stageListeners_.clear();
    if (auto* stage = statue->stage())
        stageListeners_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event&) {
            if (++releases_ >= 2) hideAdoreView();
        });
}

void CorpsAdoreMediator::hideAdoreView() {
    // statue_ is kept on hiding, so a choice that arrives after the chooser is gone can still find
    // its statue.
    stageListeners_.clear();
    if (chooser)
        if (auto* parent = chooser->parent()) parent->removeChild(chooser);
}

void CorpsAdoreMediator::choose(int option) {
    auto statue = statue_.lock();
    if (!statue || option < 0 || option >= OPTIONS) return;
    // Slots count from 0 and ranks from 1: the first button on the statue of rank 3 gives slot 2
    // and choice 1.
    const CorpsAdoreChoice choice{statue->data()->rank - 1, option + 1};
    if (option == 0) {
        send(PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S, choice);
        return;
    }
    const auto& cost = costs[size_t(option)];
    RechargeAlertRequest gold;
    // The price is read back from the text shown; a missing field or a text without leading digits
    // gives 0.
    gold.needed = cost ? std::atoi(cost->text().c_str()) : 0;
    gold.message = ClientText::get(TEXT_GOLD);
    // The action holds a copy of the choice and asks for the facade when it runs, so it needs
    // neither this mediator nor the statue to be alive.
    gold.action = [choice] { rt::Facade::getInstance().send(PacketConst::CORPS_BOSS_ADORE_SELF_INFO_S, choice); };
    send(EventConst::SHOW_RECHARGE_ALERT, gold);
}

GAME_MEDIATOR(CorpsAdoreMediator)
