#pragma once
// The day's schedule of timed activities as the server last listed it:
// each entry is a row of "config/activeperdaycfg.txt" with the server's
// counts and state, in the order the list reply gives (joinable first, then
// the rows not joinable now, then the rows whose count is used up).
#include <cstdint>
#include <string>
#include <vector>

#include "VO/wonderfulActivity/ActivePerdayVo.h"
#include "rt/core/Limits.h"
#include "rt/mvc/Facade.h"

class ActivePerdayProxy : public rt::Proxy {
public:
    static constexpr const char* NAME = "ActivePerdayProxy";
    // Entries one list may hold.
    static inline rt::Limit activeLimit{"activity.maxDailyActivities", 64};

    // One entry of the server's list.
    struct Record {
        int32_t id = 0;
        int32_t currentCount = 0;
        int32_t maxCount = 0;
        bool joinable = false;
    };

    explicit ActivePerdayProxy(std::string name = NAME) : rt::Proxy(std::move(name)) {}

    std::vector<ActivePerdayVoPtr> actives;

    // The first entry with that id, or null.
    ActivePerdayVoPtr getActiveById(int32_t id) const;
    // Replaces the list: each record updates the entry held for its id or a
    // new one from the table (ids the table lacks are skipped), then the
    // three groups in record order; entries past the limit are left out.
    void setList(const std::vector<Record>& records);
};
