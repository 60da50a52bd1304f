#pragma once
// Progress of the resource download: files done out of files to fetch, and
// the text the start-up load bar shows for it.
#include <string>

#include "rt/core/Event.h"

class LoadServicesForMobileEvent : public rt::EventOf<LoadServicesForMobileEvent> {
public:
    static constexpr const char* PROGRESS = "PROGRESS";

    LoadServicesForMobileEvent(std::string type, double progress, std::string desc)
        : EventOf(std::move(type)), progress(progress), desc(std::move(desc)) {}

    double progress = 0;  // 0 to 1
    std::string desc;
};
