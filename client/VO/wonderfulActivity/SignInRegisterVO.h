#pragma once
// One day of the sign-in calendar: its date, whether it is signed, whether
// it belongs to the month shown and whether it is the server's today. The
// calendar cells share these records with the sign-in store, so marking a
// cell signed marks the store's record.
#include <cstdint>
#include <memory>

class SendPacket;

struct CalendarDate {
    int32_t year = 0;
    int32_t month = 0;  // 0 for January to 11
    int32_t date = 1;   // day of the month
    bool operator==(const CalendarDate&) const = default;
    // Weekday, 0 Sunday to 6 Saturday (proleptic Gregorian calendar).
    int32_t weekday() const;
    // Date order: negative, 0 or positive.
    int compare(const CalendarDate& other) const;
};
// "SIGN_IN_S": int year, int month (counted from 1), int day of the month.
void write(SendPacket& p, const CalendarDate& date);

class SignInRegisterVO {
public:
    CalendarDate date;
    bool isRegister = false;  // signed that day
    bool isCurMonth = false;  // a day of the month shown
    bool isCurDay = false;    // the server's today

    int32_t fullYear() const { return date.year; }
    int32_t month() const { return date.month; }
    int32_t date1() const { return date.date; }
    int32_t day() const { return date.weekday(); }
};

using SignInRegisterVOPtr = std::shared_ptr<SignInRegisterVO>;
