/*
 * Keeps three gift lists and answers from the state fields of their records. The lists hold shared
 * pointers, so a record handed out by a lookup is the one in the list. The login-day methods put a
 * changed gift back at its index to raise the list's change event, while the activity and recharge
 * methods write tier states without one. changeActivitieGiftState ends in applyClaimLimit, which
 * derives canGet. The recharge list is built on demand; the other two pointers can be null and are
 * tested before use.
 */
#include "GameMvc/Proxy/gift/GiftProxy.h"

#include <algorithm>

#include "GameLogic/Event/RequestBodies.h"
#include "GameLogic/Event/WelfareBodies.h"
#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Requests.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "xmlUtils/LoginRewardXmlUtild.h"
#include "xmlUtils/RechargeGiftXmlUtild.h"

GiftProxy::RechargeList& GiftProxy::rechargeGifts() {
    // The class id is read once, at the first call. If the player's own general is not there yet,
    // the tiers are built with id 0 and later calls return that same list.
    if (!rechargeGifts_) {
        auto generals = rt::find<GeneralInfosProxy>();
        const int32_t createId = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).createId : 0;
        rechargeGifts_ = std::make_shared<RechargeList>(RechargeGiftXmlUtild::getVos(createId));
    }
    return *rechargeGifts_;
}

void GiftProxy::setActivities(std::vector<ActivitieVOPtr> activities) {
    const size_t limit = maxActivities.unsignedValue();
    if (activities.size() > limit) {
        activitiesFull_.passed(maxActivities, "GiftProxy: the activity list is cut to its limit");
        activities.resize(limit);
    } else {
        activitiesFull_.reset();
    }
    // The whole model object is exchanged and no event is dispatched here, so a listener on the
    // old model does not follow the new one.
    actiivtieListModel = std::make_shared<ActivitieList>(std::move(activities));
}

bool GiftProxy::addActivitie(ActivitieVOPtr activity) {
    // An activity can arrive before any list packet, so the model is created here, ahead of the
    // limit test that needs its size.
    if (!actiivtieListModel) actiivtieListModel = std::make_shared<ActivitieList>();
    if (actiivtieListModel->size() >= maxActivities.unsignedValue()) {
        activitiesFull_.passed(maxActivities, "GiftProxy: the activity list is full; an added activity is dropped");
        return false;
    }
    actiivtieListModel->push_back(std::move(activity));
    return true;
}

void GiftProxy::initGift(uint32_t loginDay) {
    if (!giftListModel) {
        auto gifts = LoginRewardXmlUtild::createAllGift();
        // The stable sort leaves gifts of the same day in table order.
        std::stable_sort(gifts.begin(), gifts.end(),
                         [](const GiftVOPtr& a, const GiftVOPtr& b) { return a->day < b->day; });
        giftListModel = std::make_shared<GiftList>(std::move(gifts));
    }
    for (size_t i = 0; i < giftListModel->size(); ++i) {
        const GiftVOPtr gift = giftListModel->at(i);
        // Both days are widened to 64 bits so that a signed and an unsigned value compare
        // correctly. With loginDay 3, days 1 and 2 become OUT_OF_DATE, and day 3 and later
        // NO_EXPIRED. Every call overwrites all states, claimed ones included, so states of single
        // gifts have to be applied after it.
        gift->state = int64_t(gift->day) < int64_t(loginDay) ? GiftVO::OUT_OF_DATE : GiftVO::NO_EXPIRED;
        // The row already holds this pointer; putting it back serves to dispatch the Replace
        // event.
        giftListModel->replaceAt(i, gift);
    }
}

void GiftProxy::changeGiftState(int32_t giftId, int32_t state) {
    if (!giftListModel) return;
    for (size_t i = 0; i < giftListModel->size(); ++i) {
        const GiftVOPtr gift = giftListModel->at(i);
        if (gift->id != giftId) continue;
        gift->state = state;
        giftListModel->replaceAt(i, gift);
        return;
    }
}

ActivitieVOPtr GiftProxy::getActuvuteVo(int32_t activityId) const {
    if (!actiivtieListModel) return nullptr;
    for (const auto& activity : actiivtieListModel->items())
        if (activity->id == activityId) return activity;
    return nullptr;
}

void GiftProxy::updateActivitieGiftState(ActivitieVO& activity, int32_t tierId, int32_t state) {
    for (const auto& tier : activity.giftArr)
        if (tier->id == tierId) tier->state = state;
}

void GiftProxy::recountCanGet(ActivitieVO& activity) {
    activity.canGet = std::any_of(activity.giftArr.begin(), activity.giftArr.end(),
                                  [](const GiftVOPtr& t) { return t->state == GiftVO::CAN_GET; });
}

void GiftProxy::applyClaimLimit(ActivitieVO& activity) {
    // The recount comes first, so that below the limit the early return leaves canGet matching the
    // tiers.
    recountCanGet(activity);
    const auto claimed = std::count_if(activity.giftArr.begin(), activity.giftArr.end(),
                                       [](const GiftVOPtr& t) { return t->state == GiftVO::HAS_GET; });
    // With count 2 and the states HAS_GET, HAS_GET, CAN_GET, claimed is 2: canGet is cleared and
    // the third tier becomes HAS_GET_COUNT_MAX. A count of 0 closes every tier before anything is
    // claimed.
    if (claimed < activity.count) return;
    activity.canGet = false;
    for (const auto& tier : activity.giftArr)
        if (tier->state != GiftVO::HAS_GET) tier->state = GiftVO::HAS_GET_COUNT_MAX;
}

void GiftProxy::changeActivitieGiftState(int32_t tierId, int32_t state) {
    if (!actiivtieListModel) return;
    for (const auto& activity : actiivtieListModel->items()) {
        for (const auto& tier : activity->giftArr) {
            if (tier->id != tierId) continue;
            tier->state = state;
            applyClaimLimit(*activity);
            return;
        }
    }
}

void GiftProxy::removeActivitie(int32_t activityId) {
    if (!actiivtieListModel) return;
    const auto& items = actiivtieListModel->items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->id != activityId) continue;
        // items refers to the vector that is being shortened, so the loop ends right after the
        // removal.
        actiivtieListModel->removeAt(i);
        return;
    }
}

RechargeGiftVoPtr GiftProxy::getRechargeGiftVoById(int32_t tierId) {
    for (const auto& tier : rechargeGifts().items())
        if (tier->id == tierId) return tier;
    return nullptr;
}

RechargeGiftVoPtr GiftProxy::getRechargeGiftVoByRechargeCash() {
    const auto& tiers = rechargeGifts().items();
    // The comparison is strict: with thresholds 100, 500 and 1000, a cash of 500 yields the 1000
    // tier, and a cash of 1000 falls through to the last one. Finding the next goal this way
    // relies on the table rising by threshold.
    for (const auto& tier : tiers)
        if (tier->rechargecash > rechargeCash) return tier;
    return tiers.empty() ? nullptr : tiers.back();
}

void GiftProxy::setRechargeCash(int32_t cash, bool everyTier) {
    rechargeCash = cash;
    for (const auto& tier : rechargeGifts().items()) {
        // Without everyTier a claimed tier keeps its state. With it claimed tiers are overwritten
        // too, so the caller has to mark them again afterwards.
        if (!everyTier && tier->state >= RECHARGE_HAS_GET) continue;
        // Reaching the threshold exactly is enough: at cash 300 a tier of 300 is claimable and one
        // of 500 is still below.
        tier->state = tier->rechargecash > rechargeCash ? RECHARGE_BELOW : RECHARGE_CAN_GET;
    }
}

void GiftProxy::getReward(int32_t giftId) { sendRequest<PacketConst::LOGIN_GIFT_GET>(giftId, NAME); }

void GiftProxy::getActivitieReward(int32_t tierId, int32_t itemIndex) {
    sendRequest<PacketConst::ACTIVITIE_HAS_GET>(ActivityRewardRequest{tierId, itemIndex}, NAME);
}

bool GiftProxy::checkReceive(int32_t tab) {
    bool flag = false;
    if (tab == ACTIVITIE_TAB) {
        if (actiivtieListModel)
            for (const auto& activity : actiivtieListModel->items())
                for (const auto& tier : activity->giftArr) flag = flag || tier->state == GiftVO::CAN_GET;
    } else if (tab == LOGIN_TAB) {
        if (!TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB2)) return false;
        if (giftListModel)
            for (const auto& gift : giftListModel->items()) flag = flag || gift->state == GiftVO::CAN_GET;
    } else if (tab == RECHARGE_TAB) {
        if (!TaskGuideProxy::rowOpen(GameConst::OPEN_TAB_ACTIVITIEMANAGER_TAB3)) return false;
        for (const auto& tier : rechargeGifts().items()) flag = flag || tier->state == RECHARGE_CAN_GET;
    } else {
        // An unknown tab leaves before the event is sent.
        return false;
    }
    // Sent for a false flag as well, so that listeners also learn when nothing is left to claim.
    send(EventConst::ACTIVITIE_MEDIATOR_TAB_EFFECT, WelfareTabEffect{tab, flag});
    return flag;
}

bool GiftProxy::checkTopReceive() {
    // The short circuit also skips the events: when tab 0 has something to claim, tabs 1 and 2
    // send no tab effect in this call.
    return checkReceive(ACTIVITIE_TAB) || checkReceive(LOGIN_TAB) || checkReceive(RECHARGE_TAB);
}

bool GiftProxy::allActivieHasGrain() const { return actiivtieListModel && !actiivtieListModel->empty(); }

bool GiftProxy::allRechargeGiftHasGain() {
    const auto& tiers = rechargeGifts().items();
    return std::all_of(tiers.begin(), tiers.end(),
                       [](const RechargeGiftVoPtr& t) { return t->state == RECHARGE_HAS_GET; });
}

bool GiftProxy::hasTargetAwardCanGain() const {
    if (!giftListModel) return false;
    const auto& gifts = giftListModel->items();
    return std::any_of(gifts.begin(), gifts.end(), [](const GiftVOPtr& g) {
        return g->state == 0 || g->state == GiftVO::CAN_GET || g->state == GiftVO::NO_EXPIRED;
    });
}

GAME_PROXY(GiftProxy)
