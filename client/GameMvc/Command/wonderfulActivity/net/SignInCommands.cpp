/*
 * Handles the sign-in calendar and the online gifts, both held in SignInRegisterProxy. Replies
 * read their packet, update the proxy and then refresh the tab if it is shown. The calendar's init
 * reply must set today and build the days before signed days can be marked on them. The three
 * online gift replies share one path: updateOnlineStates() applies the online seconds, then
 * giftsChanged() refreshes the list and the badge.
 */
#include "GameMvc/Command/wonderfulActivity/net/SignInCommands.h"

#include <algorithm>
#include <vector>

#include "GameLogic/GameConst/EventConst/Activities.h"
#include "GameLogic/Network/PacketLists.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/CharacterActiveMediator.h"
#include "GameMvc/Mediator/wonderfulActivity/SignInRegisterMediator.h"
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/core/Trace.h"
#include "rt/mvc/FindShown.h"
#include "xmlUtils/ActiveOnlineGiftXmlUtild.h"

namespace {

// The days of three months at most.
constexpr size_t MAX_GRID_MONTHS_DAYS = 3 * 31;

// Months are 1 to 12 on the wire and 0 to 11 in CalendarDate, so December arrives as 12 and is
// kept as 11. The year and the day are kept as sent.
CalendarDate readDate(RecvPacket& packet) {
    CalendarDate d;
    d.year = packet.readInt();
    d.month = int32_t(int64_t(packet.readInt()) - 1);  // any int the server sends, without overflow
    d.date = packet.readInt();
    return d;
}

void badgeCheck() { rt::Facade::getInstance().send(EventConst::WONDERFUL_ACTIVITY_AWARD_EFFECT_UPDATA); }

// After the online-gift rule: the tab's list and the badge.
void giftsChanged() {
    if (auto tab = rt::findShown<SignInRegisterMediator>()) tab->updataOnlineAward();
    badgeCheck();
}

}  // namespace

void S_SignInCmd::run(const std::shared_ptr<SignInRegisterVO>& day) {
    // A null record sends nothing; otherwise the request carries the day of the month alone,
    // without month or year.
    if (!day) return;
    request(day->date);
}

void R_SignInCmd::read(RecvPacket& packet) {
    const CalendarDate d = readDate(packet);
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    // A shown tab marks the day through its own method; otherwise the record is marked directly,
    // and a date without a record is skipped.
    if (auto tab = rt::findShown<SignInRegisterMediator>()) {
        tab->registerDate(d.year, d.month, d.date);
        tab->setPreRegisterBtnState();
    } else if (auto day = proxy->getSignVoByDate(d.year, d.month, d.date)) {
        day->isRegister = true;  // the records are the tab's cells' records
    }
    // Signing another day than today leaves the badge unchecked, as does a calendar that has no
    // today yet.
    if (proxy->today && *proxy->today == d) badgeCheck();
}

void R_SignInInfoInitCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    const CalendarDate today = readDate(packet);
    const int32_t n = packet.readInt();
    // Only dates of the grid count: today's month and the days of the
    // months on either side that pad it to whole weeks. The server may list
    // older days first, so the list is filtered, not cut.
    const int64_t month = int64_t(today.year) * 12 + today.month;
    std::vector<CalendarDate> signedDays;
    for (int32_t i = 0; i < n; ++i) {
        const CalendarDate d = readDate(packet);
        // Counting months as year * 12 + month makes neighbours across a new year differ by 1:
        // December 2024 is 24299 and January 2025 is 24300. The 64-bit arithmetic keeps extreme
        // years from overflowing.
        const int64_t away = int64_t(d.year) * 12 + d.month - month;
        // Repeated dates are dropped before they can use up the cap of 93, which bounds both the
        // memory and the linear search.
        if (away >= -1 && away <= 1 && signedDays.size() < MAX_GRID_MONTHS_DAYS &&
            std::find(signedDays.begin(), signedDays.end(), d) == signedDays.end())
            signedDays.push_back(d);
    }
    // The price follows the list, so each date above has to be read even when it is filtered out.
    const int32_t price = packet.readInt();
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    // The month is checked before getMonthDay() is called with it. The proxy is still untouched
    // here, so a refused date leaves the old calendar whole.
    if (today.year < 1 || today.year > 9999 || today.month < 0 || today.month > 11 || today.date < 1 ||
        today.date > SignInRegisterProxy::getMonthDay(today.year, today.month)) {
        rt::trace("R_SignInInfoInitCmd: the server's today is no date; the calendar stays as it was");
        return;
    }
    proxy->totalRegister = total;
    proxy->today = today;
    // The days are built before the loop below marks them, since it looks each record up by date
    // and skips dates without one.
    proxy->initDays();
    for (const auto& d : signedDays)
        if (auto day = proxy->getSignVoByDate(d.year, d.month, d.date)) day->isRegister = true;
    proxy->preRegisterGold = price;
    if (auto tab = rt::findShown<SignInRegisterMediator>()) {
        tab->createSignAward();
        tab->updataRegister();
        tab->createRegisterList();
        tab->setPreRegisterBtnState();
        tab->setRegisterBtnState();
    }
    // The carousel only has to be built, not shown, to be turned to today's weekday.
    if (auto carousel = rt::find<CharacterActiveMediator>(); carousel && carousel->hasComponent()) {
        carousel->updataCardState();
        carousel->setCardToDay(today.weekday());
    }
    badgeCheck();
}

// Only the total changes here: the day records, the today value and the badge are left alone.
void R_SignInInfoUpdateCmd::read(RecvPacket& packet) {
    const int32_t total = packet.readInt();
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    proxy->totalRegister = total;
    if (auto tab = rt::findShown<SignInRegisterMediator>()) {
        tab->createSignAward();
        tab->updataRegister();
    }
}

void R_SignOnlineGiftInitCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    const auto claimed =
        readList(packet, ListCount::Int, giftLimit, "online gifts", [](RecvPacket& p) { return p.readInt() == 1; });
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    std::vector<OnlineAwardVoPtr> gifts;
    for (size_t i = 0; i < claimed.size(); ++i) {
        // Gift ids start at 1 and list positions at 0, so position 0 is gift 1. If gift 4 of 5 is
        // unknown, the list keeps gifts 1 to 3.
        auto gift = ActiveOnlineGiftXmlUtild::getGiftOnlineById(int32_t(i) + 1);
        if (!gift) {
            // Positions are the server's: the list ends before the unknown gift.
            rt::trace("R_SignOnlineGiftInitCmd: no online gift", i + 1, "in the gift table; the list ends there");
            break;
        }
        // An unclaimed gift starts as LOCKED; updateOnlineStates() runs on the finished list
        // below.
        gift->state = claimed[i] ? OnlineAwardVo::CLAIMED : OnlineAwardVo::LOCKED;
        gifts.push_back(gift);
    }
    proxy->onlineAwardList = std::move(gifts);
    proxy->updateOnlineStates(seconds);
    giftsChanged();
}

void R_SignOnlineGiftDrawCmd::read(RecvPacket& packet) {
    const int32_t position = packet.readInt();
    const int32_t seconds = packet.readInt();
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    // The position is an index from 0, not a gift id. One outside the list claims nothing, but the
    // seconds are still applied.
    if (position >= 0 && size_t(position) < proxy->onlineAwardList.size())
        proxy->onlineAwardList[size_t(position)]->state = OnlineAwardVo::CLAIMED;
    proxy->updateOnlineStates(seconds);
    giftsChanged();
}

void R_SignOnlineGiftTimeUpdataCmd::read(RecvPacket& packet) {
    const int32_t seconds = packet.readInt();
    auto proxy = rt::find<SignInRegisterProxy>();
    if (!proxy) return;
    // Same ending as the other two gift replies, without a change to the list or a claim.
    proxy->updateOnlineStates(seconds);
    giftsChanged();
}

GAME_COMMAND(S_SignInCmd)
GAME_COMMAND(R_SignInCmd)
GAME_COMMAND(R_SignInInfoInitCmd)
GAME_COMMAND(R_SignInInfoUpdateCmd)
GAME_COMMAND(R_SignOnlineGiftInitCmd)
GAME_COMMAND(S_SignOnlineGiftDrawCmd)
GAME_COMMAND(R_SignOnlineGiftDrawCmd)
GAME_COMMAND(R_SignOnlineGiftTimeUpdataCmd)
