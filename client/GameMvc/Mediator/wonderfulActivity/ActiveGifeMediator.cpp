/*
 * Connects the code input and the get button of the page, and sends the typed code when the button
 * is tapped. init may find either part missing, so focuse and getClick check the input again.
 */
#include "GameMvc/Mediator/wonderfulActivity/ActiveGifeMediator.h"

#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

ActiveGifeMediator::ActiveGifeMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

ActiveGifeMediator::~ActiveGifeMediator() = default;

void ActiveGifeMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    getBtn = rt::skinPart(page, "getBtn", NAME);
    keyInputText = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page, "keyInputText", NAME));
    if (keyInputText) keyInputText->setText("");
    if (getBtn) {
        getBtn->setVisible(true);
        listeners_.listen(*getBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { getClick(); });
    }
}

// A field that is not on a stage has none to ask for focus, so the call then does nothing.
void ActiveGifeMediator::focuse() {
    if (!keyInputText) return;
    if (auto* stage = keyInputText->stage()) stage->setFocus(keyInputText.get());
}

void ActiveGifeMediator::getClick() {
    if (!keyInputText) return;
    const std::string code = keyInputText->text();
    // Only a wholly empty input is stopped here. Spaces count as text and are sent, since the code
    // is not trimmed.
    if (code.empty()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_EMPTY));
        focuse();
        return;
    }
    send(PacketConst::ACTIVATE_GIFT_CODE_S, code);
}

GAME_MEDIATOR(ActiveGifeMediator)
