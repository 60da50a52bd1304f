/*
 * Fills one part of another board with the items of a recharge gift tier and a link to the welfare
 * window. bind builds everything in a single pass from the tier that GiftProxy supplies, and
 * linkHandle sends the two notifications that swap the boards.
 */
#include "GameMvc/Mediator/recharge/Recharge30AwardListMediator.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.boards/Activities.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "VO/ItemVo.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/comm/BoardKit.h"
#include "xmlUtils/ItemXmlUtil.h"

Recharge30AwardListMediator::Recharge30AwardListMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

Recharge30AwardListMediator::~Recharge30AwardListMediator() = default;

RechargeGiftVoPtr Recharge30AwardListMediator::tier() {
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return nullptr;
    auto& tiers = gifts->rechargeGifts();
    // The size is tested against the index itself: one tier gives null, two tiers give the second.
    return tiers.size() > TIER_INDEX ? tiers.at(TIER_INDEX) : nullptr;
}

void Recharge30AwardListMediator::bind(const std::shared_ptr<rt::DisplayObject>& part) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(part.get());
    // A null part or one that is not a container leaves bound_ false, so a later call can still
    // bind.
    if (bound_ || !box) return;
    bound_ = true;
    setViewComponent(part);
    if (const auto offered = tier()) {
        for (const ItemVoPtr& source : offered->items) {
            if (!source) continue;
            auto item = ItemXmlUtil::createItemById(source->id, -1);
            if (!item) continue;
            // The item is created from its id alone, so the amount the gift grants is carried over
            // separately.
            item->currentStack = source->currentStack;
            auto view = rt::make<ItemView>(item, true, 1);
            view->isGift = true;
            // Counts the views made so far, not the source items, so a skipped item leaves no gap.
            // View 7 lands in column 1, row 1, at x 50 + 88 = 138 and y 35 + 56 = 91.
            const int i = int(items.size());
            view->setPosition(ITEM_X + double(i % PER_ROW) * STEP_X, ITEM_Y + double(i / PER_ROW) * STEP_Y);
            box->addChild(view);
            items.push_back(std::move(view));
        }
    }
    moreVipGift_label = boardkit::child<rt::TextField>(box, "moreVipGift_label", NAME);
    if (!moreVipGift_label) return;
    moreVipGift_label->setHtmlText("<a href='event:welfare'><u>" + boardkit::text(TEXT_LINK) + "</u></a>");
    // The item views were added to the box after the label, so it has to be raised above them.
    box->setChildIndex(moreVipGift_label.get(), box->numChildren() - 1);
    listeners_.listen(*moreVipGift_label, rt::TextEvent::LINK, [this](rt::Event&) { linkHandle(); });
}

void Recharge30AwardListMediator::linkHandle() {
    send(EventConst::HIDE_UI, std::string(BOARD));
    send(EventConst::SHOW_UI,
         UIConstWrapper(&GameConst::ACTIVITIE_MANAGER_CONST, EventConst::ACTIVITIE_TABBAR_SELECTEDINDEX, WELFARE_TAB));
}

GAME_MEDIATOR(Recharge30AwardListMediator)
