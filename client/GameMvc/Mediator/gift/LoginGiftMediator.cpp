/*
 * Builds a scrolling gift list on a page clip and keeps its rows in step with the gift store.
 * Binding is tried at the end of init and again on each show until it succeeds, because the
 * store's model may not exist when the page is built. Once bound, every change event of the model
 * reaches the list through refresh, while claims travel the other way, from the list's box to the
 * store.
 */
#include "GameMvc/Mediator/gift/LoginGiftMediator.h"

#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "view/gift/WelfareCells.h"
#include "view/layout/VList.h"

LoginGiftMediator::LoginGiftMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ActivitieComponentBaseMediator(std::move(name), std::move(view)) {}

LoginGiftMediator::~LoginGiftMediator() = default;

void LoginGiftMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ActivitieComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewComponent().get());
    if (!page) return;
    auto box = VList::makeSkin("giftList", WIDTH, ROW * ROWS, 80);
    box->setPosition(LIST_X, LIST_Y);
    page->addChild(box);
    list_ = std::make_shared<VList>(box, VList::cellClass<LoginGiftListCell>(), 0, true, ROW);
    listeners_.listen(*box, WelfareClaimEvent::CLAIM, [](rt::Event& e) {
        const auto* claim = e.as<WelfareClaimEvent>();
        if (auto gifts = rt::find<GiftProxy>(); gifts && claim) gifts->getReward(claim->id);
    });
    bindModel();
}

void LoginGiftMediator::show() {
    ActivitieComponentBaseMediator::show();
    // A list that did not exist at the first binding is taken when it does.
    if (!bound_) bindModel();
}

void LoginGiftMediator::bindModel() {
    auto gifts = rt::find<GiftProxy>();
    if (!list_ || !gifts || !gifts->giftListModel) return;
    // Set only past the guard above, so a failed attempt leaves show free to retry, while a
    // successful one is not repeated with a second listener and a second timed scroll.
    bound_ = true;
    modelListeners_.listen(*gifts->giftListModel, GiftListEvent::CHANGE, [this](rt::Event&) { refresh(); });
    refresh();
    timers_.after(SCROLL_DELAY_MS, [this] { scrollToClaimable(); });
}

void LoginGiftMediator::refresh() {
    auto gifts = rt::find<GiftProxy>();
    if (list_ && gifts && gifts->giftListModel) list_->setDataProvider(gifts->giftListModel->rows());
}

void LoginGiftMediator::scrollToClaimable() {
    auto gifts = rt::find<GiftProxy>();
    if (!list_ || !list_->scrollBar() || !gifts || !gifts->giftListModel) return;
    const auto& items = gifts->giftListModel->items();
    // Earlier gifts are passed over even when claimable: with claimable gifts at 2 and 6, the list
    // scrolls to 6.
    for (size_t i = SCROLL_FROM; i < items.size(); ++i) {
        if (items[i]->state != GiftVO::CAN_GET) continue;
        list_->scrollBar()->setCurrentScroll(int(i));
        return;
    }
}

bool LoginGiftMediator::checkReceive() {
    auto gifts = rt::find<GiftProxy>();
    return gifts && gifts->checkReceive(GiftProxy::LOGIN_TAB);
}
