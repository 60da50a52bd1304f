/*
 * Lays out reward buttons on a strip from the OnlineAwardProxy's list. setViewComponent gathers
 * the buttons by type number and hooks their taps, and show then places and reveals those whose
 * type is in the list. tap looks the reward up again and sends an alert, whose yes callback makes
 * the claim through the proxy.
 */
#include "GameMvc/Mediator/award/OnlineGetAwardMediator.h"

#include <cmath>
#include <string>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/award/OnlineAwardProxy.h"
#include "rt/core/Trace.h"
#include "tool/IosTool.h"

void OnlineGetAwardMediator::setViewComponent(std::shared_ptr<rt::DisplayObject> view) {
    // Listeners and cached parts of the former view go first, so a new or null view starts with
    // none of them left.
    events_.clear();
    buttons_ = {};
    bar_ = nullptr;
    rt::Mediator::setViewComponent(view);
    auto strip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view);
    if (!strip) return;
    bar_ = strip->getChildByName("bottom_mc");
    if (!bar_) rt::trace("OnlineGetAwardMediator: the strip has no bottom_mc");
    for (int type = 1; type <= TYPES; ++type) {
        auto btn = strip->getChildByName("btn" + std::to_string(type));
        if (!btn) continue;
        // Type 1 sits in slot 0; a button the strip lacks leaves its slot null, and show passes
        // over it.
        buttons_[size_t(type - 1)] = btn;
        events_.listen(*btn, rt::MouseEvent::CLICK, [this, type](rt::Event&) { tap(type); });
        strip->setChildIndex(btn.get(), strip->numChildren() - 1);  // above the bar
    }
    strip->setVisible(false);
    strip->setMouseEnabled(false);  // only the buttons take taps
    events_.listen(*strip, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) { hide(); });
}

std::shared_ptr<rt::DisplayObject> OnlineGetAwardMediator::button(int type) const {
    return type >= 1 && type <= TYPES ? buttons_[size_t(type - 1)] : nullptr;
}

void OnlineGetAwardMediator::show() {
    auto view = viewComponent();
    auto proxy = rt::find<OnlineAwardProxy>();
    if (!view || !proxy || proxy->list.empty()) return;
    for (const auto& btn : buttons_)
        if (btn) btn->setVisible(false);
    // Three rewards give a width of 238 and barX -119, with buttons at -106, -33 and 40. Four give
    // 311, where floor makes -155.5 into -156.
    const int width = STEP * int(proxy->list.size()) + BAR_EXTRA;
    const int barX = int(std::floor(-width / 2.0));
    if (bar_) {
        bar_->setX(barX);
        bar_->setWidth(width);
    }
    int k = 0;
    for (const auto& award : proxy->list) {
        auto btn = button(award->type);
        if (!btn) continue;  // counted in the bar, not shown
        btn->setX(STEP * k + FIRST_X + barX);
        btn->setVisible(true);
        // k counts placed buttons rather than rewards, so a type without a button leaves no gap
        // between its neighbours.
        ++k;
    }
    if (k > 0) view->setVisible(true);
    if (hudButton) {
        const rt::Point at = hudButton->localToGlobal({0, 0});
        view->setPosition(at.x * IosTool::pointScale + OFFSET_X, at.y * IosTool::pointScale + OFFSET_Y);
    }
    if (auto* parent = view->parent()) parent->setChildIndex(view.get(), parent->numChildren() - 1);
}

void OnlineGetAwardMediator::hide() {
    if (auto view = viewComponent()) view->setVisible(false);
}

void OnlineGetAwardMediator::tap(int type) {
    auto proxy = rt::find<OnlineAwardProxy>();
    // The list may have changed since the strip was laid out, so a reward that is gone opens no
    // alert.
    auto award = proxy ? proxy->getVO(type) : nullptr;
    if (!award) return;
    AlertOptions alert;
    alert.desc = award->desc;
    alert.isMask = true;
    // The callback holds just the type and finds the proxy again when it runs, so it relies on
    // neither this mediator nor the award object.
    alert.yesFun = [type] {
        if (auto p = rt::find<OnlineAwardProxy>()) p->getAward(type);
    };
    send(EventConst::SHOW_ALERT, alert);
}

GAME_MEDIATOR(OnlineGetAwardMediator)
