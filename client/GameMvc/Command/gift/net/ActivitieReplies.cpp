/*
 * Keeps the welfare window's activities in step with the server: a full list, additions, removals
 * and changes of tier state. Each handler reads its packet into locals, hands the result to
 * GiftProxy, then redraws the activity tab if it is shown. Entries past the size limits are still
 * read field by field, because the packet has no other way to reach what follows them. Handlers
 * that add activities or change tier states also call sendCheck, so the HUD button is judged again
 * on the new state.
 */
#include "GameMvc/Command/gift/net/ActivitieReplies.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/RecvPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/gift/ActivitieManagerMeidator.h"
#include "GameMvc/Mediator/gift/ActivitieMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/gift/GiftProxy.h"
#include "VO/PlayerValues.h"
#include "rt/core/Limits.h"
#include "rt/mvc/FindShown.h"
#include "tool/StringTool.h"
#include "xmlUtils/ItemXmlUtil.h"
#include "xmlUtils/TaskAramGroupDataXmlUtild.h"

namespace {

constexpr uint32_t DISCOUNT_TYPE = 13;
constexpr uint32_t FULL_PRICE = 10000;

// A window that is registered but not yet built counts as none, so callers test a single pointer.
std::shared_ptr<ActivitieManagerMeidator> builtWindow() {
    auto window = rt::find<ActivitieManagerMeidator>();
    return window && window->built() ? window : nullptr;
}

// The badge of tab 0 and both lists redrawn, while the tab is built.
void refreshTab(GiftProxy& gifts) {
    auto tab = rt::findShown<ActivitieMediator>();
    if (!tab) return;
    // Runs before the redraws, and only with a shown tab; the store itself must already hold the
    // new state.
    gifts.checkReceive(GiftProxy::ACTIVITIE_TAB);
    tab->redrawActivities();
    tab->redrawTiers();
}

// What one reply may make the welfare window build: the tiers of an
// activity and the items of a tier past these are read and left out, with
// one line a flood (the activities themselves: GiftProxy::maxActivities).
rt::Limit tierLimit{"welfare.maxTiers", 30};
// Bounds only the entries of readEntries. The operator text, tickets and money are added without
// it, so at 12 a tier can end up with 15 items.
rt::Limit tierItemLimit{"welfare.maxTierItems", 12};
rt::LimitNotice activitiesNotice, tiersNotice, itemsNotice;
rt::LimitNotice tierIdsNotice;      // the ids of the not-yet-claimable push
packetlists::Flood drawStateFlood;  // the draw state's lists
bool passedInReply = false;         // a reply that passes no bound lets the next flood say so again

void passed(rt::LimitNotice& notice, const rt::Limit& limit, std::string_view line) {
    passedInReply = true;
    notice.passed(limit, line);
}

// Marks the start and the end of one reply's reading.
void beginReply() { passedInReply = false; }
// The three notices are re-armed only by a reply that stayed within every bound; a row of
// oversized replies therefore leaves them as they were.
void endReply() {
    if (passedInReply) return;
    for (auto* notice : {&activitiesNotice, &tiersNotice, &itemsNotice}) notice->reset();
}

// k entries of {int item id, int count, byte time-limit type}; an unknown
// item is read and left out. Without `out` the entries are only read past.
void readEntries(RecvPacket& p, std::vector<ItemVoPtr>* out) {
    const int count = p.readUnsignedByte();
    for (int i = 0; i < count; ++i) {
        const int32_t id = p.readInt();
        const int32_t stack = p.readInt();
        const int8_t limit = p.readByte();
        // The three fields above are already consumed, so skipping here keeps the packet aligned
        // on the next entry.
        if (!out) continue;
        // Compares the items kept so far, so an unknown id uses up no place.
        if (out->size() >= tierItemLimit.unsignedValue()) {
            passed(itemsNotice, tierItemLimit, "welfare: a tier's items past the limit are left out");
            continue;
        }
        auto item = ItemXmlUtil::createItemById(id, -1);
        if (!item) continue;
        item->currentStack = stack;
        item->setTimeLimitedType(limit);
        out->push_back(std::move(item));
    }
}

// The currency entries of gift tickets and money, each when above 0.
void readCurrencies(RecvPacket& p, std::vector<ItemVoPtr>* out) {
    const int32_t tickets = p.readInt();
    const int32_t money = p.readInt();
    // Both amounts are read before this return, as they are on the wire even for a tier that is
    // dropped.
    if (!out) return;
    if (tickets > 0)
        if (auto item = ItemXmlUtil::getItemByCurrencyType(ItemXmlUtil::GIFT_CONST, tickets)) out->push_back(item);
    if (money > 0)
        if (auto item = ItemXmlUtil::getItemByCurrencyType(ItemXmlUtil::MONEY_CONST, money)) out->push_back(item);
}

// Whether the next tier of `activity` is built (an activity not kept builds none).
bool keepsTier(const ActivitieVO* activity) {
    // No notice here: the activity was itself refused by keepsActivity, which has already reported
    // it.
    if (!activity) return false;
    // giftArr grows only after a tier is fully read, so its size is the number kept before this
    // one; at a limit of 30 the 31st is refused.
    if (activity->giftArr.size() < tierLimit.unsignedValue()) return true;
    passed(tiersNotice, tierLimit, "welfare: an activity's tiers past the limit are left out");
    return false;
}

// Whether one more activity is built after `held` of them.
bool keepsActivity(size_t held) {
    if (held < GiftProxy::maxActivities.unsignedValue()) return true;
    passed(activitiesNotice, GiftProxy::maxActivities, "welfare: the activities past the limit are read and left out");
    return false;
}

// Leads to CheckReceiveCmd, which sends the button update in turn. Call it after the store has
// changed, or the button is judged on old data.
void sendCheck() { rt::Facade::getInstance().send(EventConst::CHECK_GIFT_RECEIVE); }

}  // namespace

// Translates the server's state number into the GiftVO constants, so 3 becomes CAN_GET; a number
// outside 1 to 3 becomes 0. The claim reply uses the same mapping.
int32_t R_ActivitieInitCmd::tierState(int32_t wire) {
    switch (wire) {
    case 1: return GiftVO::HAS_GET;
    case 2: return GiftVO::NO_EXPIRED;
    case 3: return GiftVO::CAN_GET;
    default: return 0;
    }
}

void R_ActivitieInitCmd::read(RecvPacket& p) {
    const int32_t todayHasPay = p.readInt();
    // Starts at full price for each reply, so a list without a discount tier puts the price back
    // to 10000.
    uint32_t discount = FULL_PRICE;
    std::vector<ActivitieVOPtr> activities;
    beginReply();
    const int n = p.readUnsignedShort();
    for (int a = 0; a < n; ++a) {
        ActivitieVO scratch;  // an activity past the limit is read into it and dropped
        auto activity = keepsActivity(activities.size()) ? std::make_shared<ActivitieVO>() : nullptr;
        ActivitieVO& into = activity ? *activity : scratch;
        into.id = p.readInt();
        into.name = p.readUTF();
        into.timeStr = p.readUTF();
        into.desc = p.readUTF();
        into.isRecharge = p.readBoolean();
        into.count = p.readByte();
        const int tiers = p.readUnsignedShort();
        for (int t = 0; t < tiers; ++t) {
            // Takes the fields of a tier that is not kept, so the reads below are the same for
            // both cases.
            GiftVO skipped;
            auto tier = keepsTier(activity.get()) ? std::make_shared<GiftVO>() : nullptr;
            GiftVO& row = tier ? *tier : skipped;
            std::vector<ItemVoPtr>* items = tier ? &tier->item : nullptr;
            row.id = p.readInt();
            row.type = p.readUnsignedByte();
            row.desc = p.readUTF();
            readEntries(p, items);
            // The flag says whether a text follows. The text must be read even when items is null,
            // or the amounts after it would be misread.
            if (p.readBoolean()) {
                const std::string text = p.readUTF();
                if (items)
                    if (auto entry = ItemXmlUtil::getItemByCurrencyType(ItemXmlUtil::OPERATOR_ATTRIBUTE_CONST, 0)) {
                        entry->desc = StringTool::convertToHTML(text);
                        items->push_back(entry);
                    }
            }
            readCurrencies(p, items);
            row.state = tierState(p.readInt());
            // The extra int is present only for this type. It counts even when the tier itself is
            // past the limit, since row then refers to skipped; with several such tiers the last
            // one wins.
            if (row.type == DISCOUNT_TYPE) discount = uint32_t(p.readInt());
            if (tier) activity->giftArr.push_back(std::move(tier));
        }
        if (!activity) continue;
        // Runs after the tier loop, when count and the kept tiers are all in place.
        GiftProxy::applyClaimLimit(*activity);
        activities.push_back(std::move(activity));
    }
    endReply();

    // From here on the body has been read in full. The discount is stored even when no GiftProxy
    // is registered.
    TaskAramGroupDataXmlUtild::discount = discount;
    if (auto generals = rt::find<GeneralInfosProxy>(); generals && generals->selfGeneral())
        valuesOf(*generals->selfGeneral()).todayHasPay = todayHasPay;
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    gifts->setActivities(std::move(activities));
    if (auto tab = rt::findShown<ActivitieMediator>()) {
        gifts->checkReceive(GiftProxy::ACTIVITIE_TAB);
        tab->setData(gifts->actiivtieListModel->items());
        tab->redrawTiers();
    }
}

void R_ActivitieGiftAddCmd::read(RecvPacket& p) {
    std::vector<ActivitieVOPtr> added;
    beginReply();
    const int n = p.readUnsignedShort();
    for (int a = 0; a < n; ++a) {
        ActivitieVO scratch;
        auto activity = keepsActivity(added.size()) ? std::make_shared<ActivitieVO>() : nullptr;
        ActivitieVO& into = activity ? *activity : scratch;
        // The layout differs from the full list: the id is a short here and an int there, while
        // the tier type is an int here and a byte there. The two loops are not interchangeable.
        into.id = p.readShort();
        into.name = p.readUTF();
        const bool claimable = p.readBoolean();
        const std::string start = p.readUTF();
        const std::string end = p.readUTF();
        into.timeStr = start + "--" + end;
        into.desc = p.readUTF();
        const int tiers = p.readUnsignedShort();
        for (int t = 0; t < tiers; ++t) {
            GiftVO skipped;
            auto tier = keepsTier(activity.get()) ? std::make_shared<GiftVO>() : nullptr;
            GiftVO& row = tier ? *tier : skipped;
            std::vector<ItemVoPtr>* items = tier ? &tier->item : nullptr;
            row.id = p.readInt();
            row.type = uint32_t(p.readInt());
            row.desc = p.readUTF();
            readEntries(p, items);
            readCurrencies(p, items);
            const bool claimed = p.readBoolean();
            // A claimed tier stays claimed whatever the activity's flag says. Unclaimed, it
            // follows that flag: true gives CAN_GET, false gives OUT_OF_DATE.
            row.state = claimed ? GiftVO::HAS_GET : claimable ? GiftVO::CAN_GET : GiftVO::OUT_OF_DATE;
            if (tier) activity->giftArr.push_back(std::move(tier));
        }
        if (activity) added.push_back(std::move(activity));
    }
    endReply();

    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // Noted before setActivities creates the list, as the tab's refresh below depends on whether
    // there was one.
    const bool existed = gifts->actiivtieListModel != nullptr;
    // Without a list the additions start one, even when there are none.
    if (!existed) gifts->setActivities({});
    for (auto& activity : added) gifts->addActivitie(std::move(activity));
    if (auto tab = rt::findShown<ActivitieMediator>()) {
        // A list that was only just created has to be handed to the tab; one that was there before
        // needs just a redraw.
        if (!existed) {
            tab->setData(gifts->actiivtieListModel->items());
        } else {
            refreshTab(*gifts);
        }
    }
    sendCheck();
    rt::Facade::getInstance().send(EventConst::ACTIVITIE_MEDIATOR_CHANGE_TAB1_VISIBLE);
}

void R_ActivitieGiftRemoveCmd::read(RecvPacket& p) {
    std::vector<int32_t> ids;
    const int n = p.readUnsignedShort();
    for (int i = 0; i < n; ++i) ids.push_back(p.readInt());

    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    auto tab = rt::findShown<ActivitieMediator>();
    for (const int32_t id : ids) {
        // Removed from the store first, so the first entry taken below is one that remains. The
        // tab's selectedVO still holds the removed record, which lets its id be compared.
        gifts->removeActivitie(id);
        // The pressed activity, or the one shown before any press.
        const ActivitieVOPtr chosen = tab && tab->selectedVO ? tab->selectedVO : tab ? tab->shownActivitie() : nullptr;
        if (!chosen || chosen->id != id) continue;
        // The choice moves on with each removal: with 5, 7 and 9 listed and 5 chosen, removing 5
        // and 7 selects 7, then 9. When nothing remains the choice is cleared.
        if (gifts->allActivieHasGrain()) {
            tab->selectedVO = gifts->actiivtieListModel->at(0);
            tab->setActivitie(tab->selectedVO);
        } else {
            tab->selectedVO = nullptr;
        }
    }
    // Asked once after all removals, and outside the tab's block because the window needs the
    // answer even when the tab is not shown.
    const bool remain = gifts->allActivieHasGrain();
    if (tab) {
        gifts->checkReceive(GiftProxy::ACTIVITIE_TAB);
        tab->redrawActivities();
        if (remain) tab->redrawTiers();
        else tab->clearTiers();
    }
    if (!remain)
        if (auto window = builtWindow()) window->changeTabVisible();
}

void R_ActivitieGiftHasGetCmd::read(RecvPacket& p) {
    const int32_t tierId = p.readInt();
    const int32_t state = R_ActivitieInitCmd::tierState(p.readInt());
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // Only the tier's id comes with the reply; the proxy finds the activity it belongs to.
    gifts->changeActivitieGiftState(tierId, state);
    refreshTab(*gifts);
    if (auto window = builtWindow()) window->changeTabVisible();
    sendCheck();
}

void R_ActivitieGiftHasNoGetCmd::read(RecvPacket& p) {
    // No more tier ids than the window holds tiers are kept (each looks the
    // activities through); the rest are read past.
    std::vector<int32_t> ids;
    const int32_t n = p.readInt();
    // The product of both limits, widened to 64 bits for the comparisons with the list size and
    // the announced count.
    const uint64_t most = GiftProxy::maxActivities.unsignedValue() * tierLimit.unsignedValue();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t id = p.readInt();
        if (ids.size() < most) ids.push_back(id);
        else
            tierIdsNotice.passed(tierLimit,
                                 "welfare: more tier ids than the window holds tiers; the rest are left out");
    }
    // Re-armed only by a push that fits. A negative count reads no ids and leaves the notice as it
    // was.
    if (n >= 0 && uint64_t(n) <= most) tierIdsNotice.reset();
    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    // Every listed tier gets the same state, the one tierState gives for 2.
    for (const int32_t id : ids) gifts->changeActivitieGiftState(id, GiftVO::NO_EXPIRED);
    refreshTab(*gifts);
    sendCheck();
}

void R_ActivityDrawStateUpdateCmd::read(RecvPacket& p) {
    struct Update {
        int32_t activity = 0;
        std::vector<std::pair<int32_t, bool>> tiers;
    };
    // No more activities and tiers than the window holds are kept.
    const auto updates = readList(
        p, ListCount::Int, GiftProxy::maxActivities, "activity draw states", drawStateFlood, [](RecvPacket& r) {
            Update update;
            update.activity = r.readInt();
            update.tiers =
                readList(r, ListCount::Int, tierLimit, "tier draw states", drawStateFlood, [](RecvPacket& t) {
                    const int32_t id = t.readInt();
                    return std::pair{id, t.readBoolean()};
                });
            return update;
        });

    auto gifts = rt::find<GiftProxy>();
    if (!gifts) return;
    for (const auto& update : updates) {
        auto activity = gifts->getActuvuteVo(update.activity);
        // An activity the client does not hold is skipped; its tiers were already read, so the
        // others still apply.
        if (!activity) continue;
        for (const auto& [id, claimable] : update.tiers)
            GiftProxy::updateActivitieGiftState(*activity, id, claimable ? GiftVO::CAN_GET : GiftVO::NO_EXPIRED);
        // Once per activity, after its last tier has changed, so the count never reflects a
        // half-applied update.
        GiftProxy::recountCanGet(*activity);
    }
    refreshTab(*gifts);
    sendCheck();
}

GAME_COMMAND(R_ActivitieInitCmd)
GAME_COMMAND(R_ActivitieGiftAddCmd)
GAME_COMMAND(R_ActivitieGiftRemoveCmd)
GAME_COMMAND(R_ActivitieGiftHasGetCmd)
GAME_COMMAND(R_ActivitieGiftHasNoGetCmd)
GAME_COMMAND(R_ActivityDrawStateUpdateCmd)
