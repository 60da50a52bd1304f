#pragma once
// The one confirm dialog of the client: a panel with a message, a yes
// button, an optional no button and, for reminders the player may silence
// for the day, a "not today" check box.
#include <string>
#include <vector>

#include "display/Sprite.h"
#include "view/AlertOptions.h"

class Alert : public rt::Sprite {
public:
    // Raised by an alert when it closes.
    static constexpr const char* CLOSE = "alertClose";

    // The do-not-remind keys switched off for the day; one list for the run,
    // replaced whole by the server's flags.
    static inline std::vector<AlertOptions::TodayKey> notPointArr;
    // True when some entry of notPointArr equals the key.
    static bool checkPoint(const AlertOptions::TodayKey& key);
};
