#pragma once
// The sign-in state: the server's today and the month grid around it, the
// total sign-in count, the make-up price, the total-sign-in award rows, the
// online-time gifts and the three hero gifts of the enter snapshot (taken,
// and claimable: a taken gift counts as claimable).
//
// The grid runs from a Sunday to a Saturday and covers the whole month of
// `today`: the month's days, the last days of the month before back to the
// nearest Sunday and the first days of the month after up to the nearest
// Saturday (28, 35 or 42 days). Only the sign-in state packet moves it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VO/wonderfulActivity/OnlineAwardVo.h"
#include "VO/wonderfulActivity/SignInRegisterVO.h"
#include "rt/mvc/Facade.h"
#include "xmlUtils/SignInAwardXmlUtild.h"

class SignInRegisterProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "SignInRegisterProxy";
    static constexpr int32_t MONTH_DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    explicit SignInRegisterProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    int32_t totalRegister = 0;  // the player's total number of sign-ins
    bool hasGain1 = false;      // hero gift 1 is taken
    bool canGain1 = false;      // hero gift 1 can be claimed
    bool hasGain2 = false;      // hero gift 2 is taken
    bool canGain2 = false;      // hero gift 2 can be claimed
    bool hasGain3 = false;      // hero gift 3 is taken
    bool canGain3 = false;      // hero gift 3 can be claimed

    std::optional<CalendarDate> today;         // the server's date, from the sign-in state
    std::vector<SignInRegisterVOPtr> allDays;  // the calendar grid
    int32_t preRegisterGold = 0;               // gold of one make-up sign-in
    std::vector<SignInAwardXmlUtild::Award> signAwardList;
    std::vector<OnlineAwardVoPtr> onlineAwardList;

    // Claims hero gift `index` (0-2): op 1076 with the index as an int. The
    // server answers with the gift's state, read by its reply.
    void getSignGeneralAward(int32_t index);

    // Days of that month (0 to 11); February has 29 in a leap year.
    static int32_t getMonthDay(int32_t year, int32_t month);
    static bool isLeapYear(int32_t year);
    // The day before and after a date.
    static CalendarDate previousDay(const CalendarDate& d);
    static CalendarDate nextDay(const CalendarDate& d);

    // Loads the award rows once; later calls do nothing.
    void initSignAward();
    // Rebuilds the grid around `today` (empty without it).
    void initDays();
    // The grid record of that date (month 0 to 11), or null.
    SignInRegisterVOPtr getSignVoByDate(int32_t year, int32_t month, int32_t date) const;
    // Today is set and its record signed.
    bool todayIsRegister() const;
    // Some online gift is claimable.
    bool hasClaimableGift() const;

    // The online-gift rule of the sign-in packets: every start time becomes
    // the client-clock second minus the online seconds; walking the list,
    // claimed gifts and gifts whose time is reached (which become claimable)
    // pass; the first gift not passed counts and the others stay locked.
    void updateOnlineStates(int32_t onlineSeconds);
    // The client clock in whole seconds.
    static int64_t clockSeconds();

private:
    bool awardsLoaded_ = false;
};
