/*
 * Lets the player choose between the normal and the hero version of a gate, then enter or sweep
 * it. A notification carrying a gate record leads to setGate, which holds on to a shared record;
 * the arrows write the mode into that record and drawMode reads it back. Both action handlers pass
 * the same pointer on to the gate map's mediator, so the chosen mode travels with the record and
 * not as an argument.
 */
#include "GameMvc/Mediator/mapGate/SelectedLevelModeMediator.h"

#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/mapGate/MapGateMediator.h"
#include "GameMvc/Proxy/mapGate/MapGateProxy.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "xmlUtils/InfoMobileXmlUtild.h"
#include "xmlUtils/InfoXmlUtild.h"

SelectedLevelModeMediator::SelectedLevelModeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {
    setBgType(BoardFrame::Bare);
}

std::vector<std::string> SelectedLevelModeMediator::listNotificationInterests() const {
    return {EventConst::MAP_GATE_SELECTED_INFO};
}

void SelectedLevelModeMediator::handleNotification(const rt::Notification& note) {
    if (const FieldVO* gate = note.body(EventConst::MAP_GATE_SELECTED_INFO)) setGate(*gate);
}

void SelectedLevelModeMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    auto part = [&](const char* name) { return rt::skinPart(board, name, NAME); };
    name_txt = std::dynamic_pointer_cast<rt::TextField>(part("name_txt"));
    enter_btn = part("enter_btn");
    auto_btn = part("auto_btn");
    closeButton = part("closeBtn");
    if (auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part("pageBar"))) {
        auto barPart = [&](const char* name) { return rt::skinPart(bar.get(), name, NAME); };
        preButton = barPart("preButton");
        nextButton = barPart("nextButton");
        pageText = std::dynamic_pointer_cast<rt::TextField>(barPart("pageText"));
    }
    if (auto_btn) ButtonTool::addLabel(*auto_btn, ClientText::get(TEXT_SWEEP));
    if (enter_btn) ButtonTool::addLabel(*enter_btn, InfoMobileXmlUtild::getClientInfo(MOBILE_TEXT_ENTER));
    if (pageText) pageText->setText(ClientText::get(TEXT_NORMAL));
    // The handler is copied into the listener, because this lambda and its arguments are gone by
    // the time a click arrives. A button the skin lacks gets no listener.
    auto tap = [&](const std::shared_ptr<rt::DisplayObject>& button, auto handler) {
        if (button) listeners_.listen(*button, rt::MouseEvent::CLICK, [handler](rt::Event&) { handler(); });
    };
    tap(preButton, [this] { setMode(0); });
    tap(nextButton, [this] { setMode(1); });
    tap(enter_btn, [this] { enterHandle(); });
    tap(auto_btn, [this] { sweepHandle(); });
    tap(closeButton, [this] { hide(); });
    // A gate set before the text field existed could not be drawn then, so the mode is drawn again
    // here.
    drawMode();
}

void SelectedLevelModeMediator::setGate(const FieldVO& gate) {
    auto gates = rt::find<MapGateProxy>();
    gate_ = gates ? gates->getNoteByID(gate.id) : nullptr;
    // With no cached record the dialog works on its own copy, so gate_ is set from here on and the
    // mode written by the arrows stays in that copy.
    if (!gate_) gate_ = std::make_shared<FieldVO>(gate);
    if (name_txt) name_txt->setText(gate_->name);
    drawMode();
    sweepEnabled_ = gate_->state == 2;
    if (auto_btn) ButtonTool::setBtnEnadled1(*auto_btn, sweepEnabled_);
}

void SelectedLevelModeMediator::setMode(uint32_t mode) {
    if (!gate_) return;
    gate_->mode = mode;
    drawMode();
}

void SelectedLevelModeMediator::drawMode() {
    if (!pageText || !gate_) return;
    // Any mode other than 1 shows the normal text.
    if (gate_->mode == 1) pageText->setHtmlText(ClientText::get(TEXT_HERO));
    else pageText->setText(ClientText::get(TEXT_NORMAL));
}

void SelectedLevelModeMediator::enterHandle() {
    auto map = rt::find<MapGateMediator>();
    if (map && gate_) map->enterField(gate_);
}

void SelectedLevelModeMediator::sweepHandle() {
    // The flag is tested here as well, so the sweep does not depend on how the greyed button
    // treats taps.
    if (!sweepEnabled_ || !gate_) return;
    if (auto map = rt::find<MapGateMediator>()) map->onSweep(gate_);
}

GAME_MEDIATOR(SelectedLevelModeMediator)
