/*
 * Turns clicks on a button into a facade event; the handler captures nothing, so it holds no
 * pointer to the button.
 */
#include "tool/RechargeTool.h"

#include "GameLogic/GameConst/EventConst/Mall.h"
#include "rt/display/DisplayObject.h"
#include "rt/mvc/Facade.h"

void RechargeTool::registerRechargeCmd(rt::DisplayObject* button) {
    if (!button) return;
    button->addEventListener(rt::MouseEvent::CLICK,
                             [](rt::Event&) { rt::Facade::getInstance().send(EventConst::RECHARGE_EVENT); });
}
