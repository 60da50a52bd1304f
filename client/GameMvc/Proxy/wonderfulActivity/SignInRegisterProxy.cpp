/*
 * Builds the month grid from the server's date, steps through the calendar and moves the online
 * gifts through their states. Months run from 0 to 11, while days of the month start at 1. The
 * date lookup searches only the grid that initDays last built, so a changed today needs a new
 * initDays call before todayIsRegister can find its record.
 */
#include "GameMvc/Proxy/wonderfulActivity/SignInRegisterProxy.h"

#include "GameLogic/GameConst/packet_ops/Activities.h"
#include "GameLogic/Network/SendPacket.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/Requests.h"
#include "rt/core/Runtime.h"

void SignInRegisterProxy::getSignGeneralAward(int32_t index) {
    sendRequest<PacketConst::GENERAL_REWARD_GAIN>(index, NAME);
}

// 1900 is no leap year; 2000 and 2024 are.
bool SignInRegisterProxy::isLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t SignInRegisterProxy::getMonthDay(int32_t year, int32_t month) {
    if (month < 0 || month > 11) return 0;
    if (month == 1 && isLeapYear(year)) return 29;
    return MONTH_DAYS[month];
}

// From 1 March 2024, {2024, 2, 1}, month 1 has 29 days that year, which gives {2024, 1, 29}.
CalendarDate SignInRegisterProxy::previousDay(const CalendarDate& d) {
    if (d.date > 1) return {d.year, d.month, d.date - 1};
    if (d.month == 0) return {d.year - 1, 11, 31};
    return {d.year, d.month - 1, getMonthDay(d.year, d.month - 1)};
}

CalendarDate SignInRegisterProxy::nextDay(const CalendarDate& d) {
    if (d.date < getMonthDay(d.year, d.month)) return {d.year, d.month, d.date + 1};
    if (d.month == 11) return {d.year + 1, 0, 1};
    return {d.year, d.month + 1, 1};
}

void SignInRegisterProxy::initSignAward() {
    if (awardsLoaded_) return;
    // Set before the load, so an empty table is not read again.
    awardsLoaded_ = true;
    signAwardList = SignInAwardXmlUtild::getAllSignInAward();
}

void SignInRegisterProxy::initDays() {
    allDays.clear();
    if (!today) return;
    const int32_t days = getMonthDay(today->year, today->month);
    for (int32_t d = 1; d <= days; ++d) {
        auto vo = std::make_shared<SignInRegisterVO>();
        vo->date = {today->year, today->month, d};
        vo->isCurMonth = true;
        vo->isCurDay = d == today->date;
        allDays.push_back(vo);
    }
    // A month outside 0 to 11 has 0 days, and front() below needs a record.
    if (allDays.empty()) return;
    // At most six days on either side reach the Sunday and the Saturday.
    while (allDays.front()->day() != 0) {
        auto vo = std::make_shared<SignInRegisterVO>();
        vo->date = previousDay(allDays.front()->date);
        allDays.insert(allDays.begin(), vo);
    }
    // February 2023 starts on a Wednesday and ends on a Tuesday: three days go in front and four
    // behind, 35 in all.
    while (allDays.back()->day() != 6) {
        auto vo = std::make_shared<SignInRegisterVO>();
        vo->date = nextDay(allDays.back()->date);
        allDays.push_back(vo);
    }
}

SignInRegisterVOPtr SignInRegisterProxy::getSignVoByDate(int32_t year, int32_t month, int32_t date) const {
    const CalendarDate wanted{year, month, date};
    for (const auto& day : allDays)
        if (day->date == wanted) return day;
    return nullptr;
}

bool SignInRegisterProxy::todayIsRegister() const {
    if (!today) return false;
    auto day = getSignVoByDate(today->year, today->month, today->date);
    return day && day->isRegister;
}

bool SignInRegisterProxy::hasClaimableGift() const {
    for (const auto& gift : onlineAwardList)
        if (gift && gift->state == OnlineAwardVo::CLAIMABLE) return true;
    return false;
}

int64_t SignInRegisterProxy::clockSeconds() { return rt::Runtime::get().getTimer() / 1000; }

void SignInRegisterProxy::updateOnlineStates(int32_t onlineSeconds) {
    // The clock minus this start gives the online seconds again, and grows as the clock runs on.
    const int64_t start = clockSeconds() - onlineSeconds;
    size_t passed = 0;
    for (const auto& gift : onlineAwardList) gift->startTime = start;
    for (size_t i = 0; i < onlineAwardList.size(); ++i) {
        auto& gift = *onlineAwardList[i];
        if (gift.state == OnlineAwardVo::CLAIMED) {
            ++passed;
        } else if (gift.needTime <= onlineSeconds) {
            gift.state = OnlineAwardVo::CLAIMABLE;
            ++passed;
        } else {
            // i equals passed only if every earlier gift has passed, so at most one gift counts.
            // With needTime 60, 300, 600 and 900 and 350 online seconds, the first two pass, i = 2
            // counts and i = 3 is locked.
            gift.state = i == passed ? OnlineAwardVo::COUNTING : OnlineAwardVo::LOCKED;
        }
    }
}

GAME_PROXY(SignInRegisterProxy)
