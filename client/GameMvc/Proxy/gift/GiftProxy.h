#pragma once
// The welfare state ("GiftProxy"): the client's copy of the three kinds of
// gifts the welfare window shows, filled and changed only by the welfare
// packets:
//   actiivtieListModel  server activities with their reward tiers, in
//                       server order; absent until the first activity
//                       packet, replaced whole by the activity list (op 500)
//                       and extended by the activity-add packet (op 501), at
//                       most `maxActivities` (a further one is not stored);
//   giftListModel       the login-day gifts; absent until the first login-gift
//                       packet (op 1025), then built once from
//                       "config/logingcfg.txt" and sorted by day;
//   rechargeGifts()     the cumulative-recharge tiers of
//                       "config/rechargegiftcfg.txt", built on the first
//                       read by anyone, in table order;
//   rechargeCash        the cumulative recharge last reported.
// The lists are observable (GiftListModel): the store replaces a login-day
// gift's row at its index when the gift changes, so a shown list redraws
// it; activity tier changes are redrawn by the packet handlers.
//
// It answers whether a tab of the window holds something to claim
// (checkReceive, which also raises "ACTIVITIE_MEDIATOR_TAB_EFFECT" [tab,
// flag]) and sends the claims of the activity and login-day tabs. It decides
// no reward: only the server's reply changes a state. An id that matches no
// record changes nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Proxy/gift/GiftListModel.h"
#include "VO/gift/ActivitieVO.h"
#include "VO/gift/GiftVO.h"
#include "VO/gift/RechargeGiftVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class GiftProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "GiftProxy";
    static constexpr int32_t ACTIVITIE_TAB = 0, LOGIN_TAB = 1, RECHARGE_TAB = 2;
    // Recharge tier states.
    static constexpr int32_t RECHARGE_BELOW = 0, RECHARGE_CAN_GET = 1, RECHARGE_HAS_GET = 2;
    static inline rt::Limit maxActivities{"welfare.maxActivities", 200};

    using ActivitieList = GiftListModel<ActivitieVOPtr>;
    using GiftList = GiftListModel<GiftVOPtr>;
    using RechargeList = GiftListModel<RechargeGiftVoPtr>;

    explicit GiftProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::shared_ptr<ActivitieList> actiivtieListModel;
    std::shared_ptr<GiftList> giftListModel;
    int32_t rechargeCash = 0;

    // The recharge tiers, built from the table on the first call (the
    // equipment pieces of the player's own class only).
    RechargeList& rechargeGifts();

    // The activity list packet: the new list replaces the old one, cut to
    // maxActivities.
    void setActivities(std::vector<ActivitieVOPtr> activities);
    // The activity-add packet: appends the activity (creating the list when
    // absent) unless the list is full. False when not stored.
    bool addActivitie(ActivitieVOPtr activity);

    // Builds the login-day list if absent and sets every gift before the
    // login day to 1 (out of date), the others to 4 (not yet).
    void initGift(uint32_t loginDay);
    // The login-day gift with that id takes the state; its row is replaced.
    void changeGiftState(int32_t giftId, int32_t state);
    ActivitieVOPtr getActuvuteVo(int32_t activityId) const;
    // Every tier of that activity with the id takes the state; no recount.
    static void updateActivitieGiftState(ActivitieVO& activity, int32_t tierId, int32_t state);
    // The first tier with the id, over all activities in order, takes the
    // state; then that activity's claim limit is applied.
    void changeActivitieGiftState(int32_t tierId, int32_t state);
    // canGet follows the tiers; once the claimed tiers reach the claim
    // limit, canGet is cleared and every unclaimed tier becomes 5.
    static void applyClaimLimit(ActivitieVO& activity);
    // canGet: some tier is claimable.
    static void recountCanGet(ActivitieVO& activity);
    void removeActivitie(int32_t activityId);

    RechargeGiftVoPtr getRechargeGiftVoById(int32_t tierId);
    // The first tier whose threshold is above rechargeCash, else the last
    // tier; none for an empty table.
    RechargeGiftVoPtr getRechargeGiftVoByRechargeCash();
    // The recharge packets: rechargeCash takes the amount and the tiers
    // below the claimed state are 0 below their threshold, else 1 (all
    // tiers when `everyTier`, the list packet's rule before it marks the
    // claimed ones).
    void setRechargeCash(int32_t cash, bool everyTier);

    // The login-day claim: op 1026 with the gift id.
    void getReward(int32_t giftId);
    // The activity tier claim: op 499 with the tier id and the chosen item
    // index (the window always sends -1).
    void getActivitieReward(int32_t tierId, int32_t itemIndex);

    // Whether tab 0, 1 or 2 holds something to claim; raises the tab's
    // badge. Tabs 1 and 2 answer false at once, and raise nothing, while
    // their feature is closed.
    bool checkReceive(int32_t tab);
    // Tabs 0, 1, 2 in order, stopping at the first that answers true.
    bool checkTopReceive();
    // The activity list exists and is not empty.
    bool allActivieHasGrain() const;
    // Every recharge tier is claimed (true for an empty table).
    bool allRechargeGiftHasGain();
    // Some login-day gift is undecided, claimable or still to come; false
    // while there is no list.
    bool hasTargetAwardCanGain() const;

private:
    std::shared_ptr<RechargeList> rechargeGifts_;
    rt::LimitNotice activitiesFull_;
};
