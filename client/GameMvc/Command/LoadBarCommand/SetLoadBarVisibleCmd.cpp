/*
 * Chooses between the two load bars by the login state and passes the request to MainMediator. The
 * plain bool form returns early and leaves text and total line alone, while the request form goes
 * on to set them.
 */
#include "GameMvc/Command/LoadBarCommand/SetLoadBarVisibleCmd.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Proxy/login/LoginProxy.h"
#include "rt/core/Trace.h"
#include "tool/ClientTextSeam.h"
#include "view/loadBar/LoadBarMain.h"
#include "view/loadBar/LoadBarRequest.h"

void SetLoadBarVisibleCmd::run(const std::variant<bool, LoadBarRequest>& body) {
    auto manager = rt::find<MainMediator>();
    if (!manager) {
        rt::trace("SetLoadBarVisibleCmd: no layer manager; the load bar is not changed");
        return;
    }
    auto login = rt::find<LoginProxy>();
    // A missing LoginProxy counts as not entered, so the start-up bar is used.
    const bool entered = login && login->isEnterGame();

    if (const bool* b = std::get_if<bool>(&body)) {
        if (entered) {
            manager->loadBarVisible(*b);
            manager->loadBarMainVisible(false);
        } else {
            manager->loadBarMainVisible(*b);
        }
        return;
    }
    // The bool case has returned above, so the variant holds a request here.
    const LoadBarRequest* r = std::get_if<LoadBarRequest>(&body);
    const bool visible = r->visible.value_or(false);
    if (entered) manager->loadBarVisible(visible, r->takesPresses);
    else manager->loadBarMainVisible(visible);
    if (r->pro && *r->pro != 0) {
        if (auto bar = manager->loadBarMain()) bar->setCurrentPro1(*r->pro);
    }
    // With no text given, descID 81 yields client text 7081, and an absent id yields 7000.
    manager->loadBarDesc(r->desc && !r->desc->empty() ? *r->desc : ClientText::get(TEXT_BASE + r->descID.value_or(0)));
}

GAME_COMMAND(SetLoadBarVisibleCmd)
