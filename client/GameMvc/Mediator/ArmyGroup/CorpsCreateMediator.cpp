/*
 * Checks a typed corps name and sends it to the server, from either the create button or a release
 * of Enter on the stage. Both ways run create(), which switches Enter off first; a refused name
 * gets an alert whose answer switches it on again. The button listeners and the Enter listener sit
 * in separate scopes, so clearing Enter leaves the buttons working.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsCreateMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf8.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/KeywordsXmlUtild.h"

CorpsCreateMediator::CorpsCreateMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

// Takes out one blank at most: " ab c" becomes "ab c", and the second blank still counts towards
// the length.
std::string CorpsCreateMediator::withoutFirstBlank(std::string text) {
    if (const auto at = text.find(' '); at != std::string::npos) text.erase(at, 1);
    return text;
}

CorpsCreateMediator::NameCheck CorpsCreateMediator::checkName(const std::string& name) {
    // The length is counted in decoded characters, not bytes: three characters of three bytes each
    // count as 3 and pass, though the string holds 9 bytes.
    const size_t length = rt::utf8::decode(name).size();
    if (length < MIN_NAME || length > MAX_NAME) return NameCheck::Length;
    for (const auto& word : KeywordsXmlUtild::keywords)
        if (!word.empty() && name.find(word) != std::string::npos) return NameCheck::Forbidden;
    return NameCheck::Ok;
}

void CorpsCreateMediator::initBoardUI() {
    setBgType(BoardFrame::Bare);
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    descText = parts.text("descText");
    nameLabel = parts.text("nameLabel");
    desc1label = parts.text("desc1label");
    nameText = parts.text("nameText");
    btn = parts.child("btn");
    closeBtn1 = parts.child("closeBtn1");
    if (descText) descText->setHtmlText(ClientText::get(TEXT_DESC));
    if (nameLabel) nameLabel->setHtmlText(ClientText::get(TEXT_NAME));
    if (desc1label) desc1label->setHtmlText(ClientText::get(TEXT_RULE));
    if (btn) {
        ButtonTool::addLabel(*btn, ClientText::get(TEXT_CREATE));
        listeners_.listen(*btn, rt::MouseEvent::CLICK, [this](rt::Event&) { create(); });
    }
    if (closeBtn1) {
        ButtonTool::addLabel(*closeBtn1, ClientText::get(TEXT_CANCEL));
        listeners_.listen(*closeBtn1, rt::MouseEvent::CLICK,
                          [this](rt::Event&) { send(EventConst::HIDE_UI, std::string(NAME)); });
    }
}

void CorpsCreateMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    const auto& view = viewComponent();
    if (auto* stage = view ? view->stage() : nullptr; stage && nameText) stage->setFocus(nameText.get());
    enterOn();
}

void CorpsCreateMediator::enterOn() {
    // Clearing first keeps at most one Enter listener, however often this is called.
    enterOff();
    const auto& view = viewComponent();
    auto* stage = view ? view->stage() : nullptr;
    if (!stage) return;
    enterListener_.listen(*stage, rt::KeyboardEvent::KEY_UP, [this](rt::Event& e) {
        if (auto* key = e.as<rt::KeyboardEvent>(); key && key->keyCode == ENTER_KEY) create();
    });
}

void CorpsCreateMediator::refuse(const std::string& text) {
    AlertOptions alert;
    alert.desc = text;
    alert.isMask = true;
    alert.hasNoBtn = true;
    // Either answer switches Enter back on; until then a release of Enter, such as one meant for
    // the alert, cannot run create() again.
    alert.yesFun = [this] { enterOn(); };
    alert.noFun = [this] { enterOn(); };
    send(EventConst::SHOW_ALERT, alert);
}

void CorpsCreateMediator::create() {
    enterOff();
    const std::string name = withoutFirstBlank(nameText ? nameText->text() : std::string());
    switch (checkName(name)) {
    case NameCheck::Length: refuse(desc1label ? desc1label->text() : ClientText::get(TEXT_RULE, false)); return;
    case NameCheck::Forbidden: refuse(ClientText::get(TEXT_FORBIDDEN)); return;
    // Enter stays off on this path, so it cannot send the same name twice.
    case NameCheck::Ok: send(PacketConst::CREATE_CORPS_S, name); return;
    }
}

void CorpsCreateMediator::unInit() {
    if (nameText) nameText->setText("");
    // The listener hangs on the stage, not on the dialog, so it must go here or Enter would still
    // create after the dialog has closed.
    enterOff();
    BaseBoardMediator::unInit();
}

GAME_MEDIATOR(CorpsCreateMediator)
