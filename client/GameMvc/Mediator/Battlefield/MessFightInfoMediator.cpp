/*
 * Shows the player's running results in a small panel with a title that is bound for folding.
 * initChildUI looks up the text fields once and keeps them, and updateDisplay then writes the
 * current numbers from MessFightSearchProxy into them.
 */
#include "GameMvc/Mediator/Battlefield/MessFightInfoMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/newScene/MessFightSearchProxy.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"

MessFightInfoMediator::MessFightInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : OpenCloseUIMediator(std::move(name), std::move(view)) {
    allowDrag = false;
}

MessFightInfoMediator::~MessFightInfoMediator() = default;

// The base class sets up first. Without a skin nothing is bound, and the field pointers are left
// as they were.
void MessFightInfoMediator::initChildUI() {
    OpenCloseUIMediator::initChildUI();
    auto* box = skin();
    if (!box) return;
    titleText = bindTitle(ClientText::get(TEXT_TITLE));
    descText = contentText("descText");
    pointText = contentText("pointText");
    winText = contentText("winText");
    failText = contentText("failText");
    peopleText = contentText("peopleText");
    if (descText) descText->setHtmlText(ClientText::get(TEXT_DESC));
    setXY();
    updateDisplay();
    bindFold(titleText);
}

void MessFightInfoMediator::setXY() {
    if (const auto& v = viewComponent()) v->setPosition(X, Y);
}

void MessFightInfoMediator::updateDisplay() {
    // Makes the call harmless while the panel has no component.
    if (!hasComponent()) return;
    auto proxy = rt::find<MessFightSearchProxy>();
    const auto write = [](const std::shared_ptr<rt::TextField>& field, uint32_t text, int32_t value) {
        // Puts the number in place of {xx} in the client text and skips a field the skin lacks.
        // Without the proxy, all four numbers show as 0.
        if (field) field->setHtmlText(StringTool::replace(ClientText::get(text), "{xx}", std::to_string(value)));
    };
    write(pointText, TEXT_POINT, proxy ? proxy->totalPoint : 0);
    write(winText, TEXT_WIN, proxy ? proxy->winCount : 0);
    write(failText, TEXT_FAIL, proxy ? proxy->failCount : 0);
    write(peopleText, TEXT_PEOPLE, proxy ? proxy->peopleNum : 0);
}

GAME_MEDIATOR(MessFightInfoMediator)
