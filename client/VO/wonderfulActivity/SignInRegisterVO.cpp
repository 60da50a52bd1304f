/*
 * Works out weekdays and the order of calendar dates, and writes a date for the sign-in packet.
 */
#include "VO/wonderfulActivity/SignInRegisterVO.h"

#include "GameLogic/Network/SendPacket.h"

int32_t CalendarDate::weekday() const {
    // Sakamoto's rule over the month 1 to 12.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int m = month < 0 ? 0 : (month > 11 ? 11 : month);
    int64_t y = year;
    // January and February count with the year before, so a leap day shifts only later dates: 1
    // January 2024 gives 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and 2514 % 7 = 1, Monday.
    if (m < 2) y -= 1;
    int64_t w = (y + y / 4 - y / 100 + y / 400 + offsets[m] + date) % 7;
    if (w < 0) w += 7;
    return int32_t(w);
}

int CalendarDate::compare(const CalendarDate& other) const {
    if (year != other.year) return year < other.year ? -1 : 1;
    if (month != other.month) return month < other.month ? -1 : 1;
    if (date != other.date) return date < other.date ? -1 : 1;
    return 0;
}

void write(SendPacket& p, const CalendarDate& date) {
    p.writeInt(date.year);
    p.writeInt(date.month + 1);
    p.writeInt(date.date);
}
